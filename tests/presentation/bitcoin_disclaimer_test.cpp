/*
 * Plays the notice in a scene with steered neighbours and follows it from activation to the one
 * report that it is done. Notice sets the flags, hands them to the component and starts the scene;
 * the tests then show the node, run frames and read the outcome from the same flags. The expected
 * typing time is worked out from the text itself, so a reworded text needs no new numbers here.
 */
#include "presentation/bitcoin_disclaimer.h"

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "popup_fixture.h"
#include "scene/disclaimer_screen.h"

namespace gh {
namespace {

// The initialisers depend on their order: the Stage base makes the scene, node is built in it, and
// disclaimer is looked up on node.
struct Notice : Stage {
  Node& node = BuildDisclaimerScreen(scene.root().AddChild("Layer"));
  BitcoinDisclaimer& disclaimer = *node.Get<BitcoinDisclaimer>();

  explicit Notice(bool firstPlay = true, bool debug = false) {
    flags.firstPlay = firstPlay;
    flags.debugMode = debug;
    Steer(disclaimer);
    scene.StartUp();
  }
  // The consent gate shows it.
  void Activate() { node.SetShown(true); }
  float Alpha() const { return disclaimer.panel->alpha(); }
};

// The typing time of a notice: a character every 1/60 s and 0.2 s more after each line break, after 0.1 s.
float TypingSeconds(std::string_view text) {
  float seconds = 0.1f;
  for (char c : text) {
    // A UTF-8 continuation byte is no character of its own: é is C3 A9, and A9 & C0 gives 80, so
    // the second byte adds no time.
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
    seconds += 1.f / 60 + (c == '\n' ? 0.2f : 0);
  }
  return seconds;
}

TEST(BitcoinDisclaimer, SpeaksTheSystemLanguageAndEnglishToAnyOther) {
  struct Case {
    const char* language;
    const char* start;
  };
  for (Case c : {Case{"fr-FR", "REMARQUE"}, Case{"de", "HINWEIS"}, Case{"it_IT", "NOTA: Questo"},
                 Case{"pt-BR", "NOTA: Isto"}, Case{"es", "NOTA: Esto"}, Case{"nl", "NOTE: This"}, Case{"", "NOTE:"}})
    EXPECT_TRUE(BitcoinDisclaimer::TextFor(c.language).starts_with(c.start)) << c.language;
  EXPECT_NE(BitcoinDisclaimer::TextFor("fr").find("AMUSEZ-VOUS\u00a0BIEN\u00a0!"), std::string_view::npos);
}

TEST(BitcoinDisclaimer, ANewPlayerReadsItAllThenItWaitsASecondAndFades) {
  Notice n;
  n.Activate();
  n.Frames(1);
  EXPECT_TRUE(n.flags.sleep);
  float typing = TypingSeconds(BitcoinDisclaimer::TextFor(""));
  n.Seconds(typing / 2);
  n.disclaimer.OnClick();  // a new player cannot skip
  // The checks close in on the end of typing: 0.1 s before it the text still runs, 0.1 s after it
  // no longer does. At 0.9 s after, the panel is still opaque; at 1.7 s the wait and the fade are
  // both over.
  n.Seconds(typing / 2 - 0.1f);
  EXPECT_TRUE(n.disclaimer.isAnimatingText());
  n.Seconds(0.2f);
  EXPECT_FALSE(n.disclaimer.isAnimatingText());
  EXPECT_EQ(n.disclaimer.label->text(), BitcoinDisclaimer::TextFor(""));
  n.Seconds(0.8f);
  EXPECT_FLOAT_EQ(n.Alpha(), 1);
  EXPECT_EQ(n.flags.warningDone, 0);
  n.Seconds(0.8f);
  EXPECT_EQ(n.flags.warningDone, 1);
  EXPECT_FALSE(n.flags.sleep);
  EXPECT_FALSE(n.node.IsShown());
  EXPECT_GT(n.flags.sounds.size(), 10u);
}

TEST(BitcoinDisclaimer, AReturningPlayersTapFadesItAtOnceAndASecondTapChangesNothing) {
  Notice n(false);
  n.Activate();
  n.Seconds(0.5f);
  n.disclaimer.OnClick();
  n.Seconds(0.3f);
  n.disclaimer.OnClick();
  // This is 0.45 s after the first tap, and the next check is at 0.55 s. A fade started again by
  // the second tap would still be running then.
  n.Seconds(0.15f);
  EXPECT_GT(n.Alpha(), 0);
  EXPECT_EQ(n.flags.warningDone, 0);
  n.Seconds(0.1f);
  EXPECT_EQ(n.flags.warningDone, 1);
  n.Seconds(10);
  EXPECT_EQ(n.flags.warningDone, 1);
}

TEST(BitcoinDisclaimer, WithADebugSwitchPlayStartsThreeFramesLaterWithNothingShown) {
  Notice n(true, true);
  n.Activate();
  n.Frames(2);
  EXPECT_EQ(n.flags.warningDone, 0);
  n.Frames(1);
  EXPECT_EQ(n.flags.warningDone, 1);
  EXPECT_FALSE(n.disclaimer.panel->node().IsShown());
  EXPECT_FALSE(n.flags.sleep);
}

}  // namespace
}  // namespace gh

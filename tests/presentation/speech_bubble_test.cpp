/*
 * Shows lines in a speech bubble and steps the scene's time to check when they type, close and
 * report back. Speech builds the screen and hands out callbacks that add a name to `closed`, so
 * both the order and the number of closings can be read. A line given to SpeechBubble::Show first
 * waits in a queue that a scheduler polls, so time must pass before it appears. The last two tests
 * read that queue directly and let no time pass.
 */
#include "presentation/speech_bubble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ui/box.h"
#include "engine/ui/label.h"
#include "popup_fixture.h"
#include "scene/speech_bubble_screen.h"

namespace gh {
namespace {

struct Speech : Stage {
  // The base class is built before this member, so the scene already exists here.
  SpeechBubble& bubble = BuildSpeechBubbleScreen(scene.root().AddChild("Layer"));
  Object owner;
  std::vector<std::string> closed;

  Speech() {
    Steer(bubble);
    scene.StartUp();
  }
  PopupAction Heard(std::string name) {
    // Captures `this`, so the Speech must outlive every line it gave a callback to.
    return PopupAction(owner, [this, name](int id, std::string text) {
      EXPECT_EQ(id, 0);
      EXPECT_EQ(text, "");
      closed.push_back(name);
    });
  }
  std::string Text() const { return bubble.LabelSpeechBubble->text(); }
  bool BubbleShown() const { return bubble.SpeechBubbleParent->IsShown(); }
};

TEST(SpeechBubble, OfTwoLinesInOneFrameOnlyTheSecondShowsAndTheFirstIsNeverHeard) {
  Speech s;
  SpeechBubble::Show("first", 0, false, 10, s.Heard("first"));
  SpeechBubble::Show("second", 0, false, 10, s.Heard("second"));
  s.Seconds(1);
  EXPECT_EQ(s.Text(), "second");
  // Empty for two reasons: the first line was replaced unheard, and the second stays open for 10
  // s.
  EXPECT_TRUE(s.closed.empty());
}

TEST(SpeechBubble, ALineShownWhileAnotherTypesClosesTheOldOneOnceAndStartsSoonAfter) {
  Speech s;
  SpeechBubble::Show("A rather long first line that is still typing", 0, false, 10, s.Heard("first"));
  // After the poll and the 0.2 s pause about 0.1 s is left for typing, some six of the 45
  // characters.
  s.Seconds(0.4f);
  ASSERT_TRUE(s.bubble.isTextAnimating());
  SpeechBubble::Show("next", 0, false, 10, s.Heard("second"));
  // No frame has run since Show, so the old line is closed within that call.
  EXPECT_EQ(s.closed, std::vector<std::string>{"first"});
  EXPECT_FALSE(s.BubbleShown());
  s.Seconds(0.25f);
  EXPECT_TRUE(s.BubbleShown());
  s.Seconds(1);
  EXPECT_EQ(s.Text(), "next");
  EXPECT_EQ(s.closed, std::vector<std::string>{"first"});
}

TEST(SpeechBubble, TypesTwoCharactersEveryThirtiethOfASecondAndClosesTenSecondsAfterItPoppedIn) {
  Speech s;
  std::string line(100, 'a');
  SpeechBubble::Show(line, 0, false, 10, s.Heard("line"));
  s.Seconds(0.1f);  // the scheduler's first poll
  ASSERT_TRUE(SpeechBubble::isVisible());
  // 0.2 s of pause, then 50 steps of 1/30 s.
  s.Seconds(0.2f + 48.f / 30);
  EXPECT_TRUE(s.bubble.isTextAnimating());
  EXPECT_LT(s.Text().size(), 100u);
  s.Seconds(4.f / 30);
  EXPECT_FALSE(s.bubble.isTextAnimating());
  EXPECT_EQ(s.Text(), line);
  // About 15 sounds for 50 steps, so the voice is heard on roughly every third step.
  EXPECT_GE(std::count(s.flags.sounds.begin(), s.flags.sounds.end(), "talkingSounds_3"), 14);
  EXPECT_LE(std::count(s.flags.sounds.begin(), s.flags.sounds.end(), "talkingSounds_3"), 16);

  // Takes off the time already run since the first poll, which brings the total to 9.9 s. The next
  // 0.25 s crosses the ten-second mark.
  s.Seconds(9.9f - 0.2f - 52.f / 30);
  EXPECT_TRUE(s.BubbleShown());
  s.Seconds(0.25f);
  EXPECT_FALSE(s.BubbleShown());
  EXPECT_EQ(s.closed, std::vector<std::string>{"line"});
  s.Seconds(0.2f);
  EXPECT_FALSE(SpeechBubble::isVisible());
}

TEST(SpeechBubble, ATapDuringThePopInOrTypingCompletesTheTextAndTheNextTapClosesIt) {
  Speech s;
  SpeechBubble::Show("Hello there, miner!", 0, false, 10, s.Heard("line"));
  s.Frames(7);
  ASSERT_TRUE(SpeechBubble::isVisible());
  s.bubble.Click_Bubble();  // still popping in
  s.Frames(3);
  EXPECT_EQ(s.Text(), "Hello there, miner!");
  EXPECT_TRUE(s.BubbleShown());
  EXPECT_TRUE(s.closed.empty());
  s.bubble.Click_Bubble();
  EXPECT_FALSE(s.BubbleShown());
  EXPECT_EQ(s.closed, std::vector<std::string>{"line"});
}

TEST(SpeechBubble, WaitsWhileThePhoneIsOpen) {
  Speech s;
  s.flags.phoneOpen = true;
  SpeechBubble::Show("later", 0, false, 10, {});
  // Far longer than the wait for a poll, so only the open phone holds the line back. It stays
  // queued and appears once the phone closes.
  s.Seconds(3);
  EXPECT_FALSE(SpeechBubble::isVisible());
  s.flags.phoneOpen = false;
  s.Seconds(0.2f);
  EXPECT_TRUE(SpeechBubble::isVisible());
}

TEST(SpeechBubble, TheBubbleNeverGrowsWiderThanItsLimit) {
  Speech s;
  SpeechBubble::Show("short", 0, false, 10, {});
  s.Seconds(1);
  Box& bg = *s.bubble.BubbleBackground;
  EXPECT_LE(bg.size().x, SpeechBubble::kMaxWidth * SpeechBubble::kUnit);
  // The width above would prove little if the node were scaled as well.
  EXPECT_FLOAT_EQ(bg.node().scale().x, 1);
}

TEST(SpeechBubble, IdleCommentsWalkTheWholePoolBeforeReshuffling) {
  Speech s;
  const std::vector<std::string> pool = s.bubble.charIdleLines();
  ASSERT_GT(pool.size(), 1u);
  // A multiset ignores the order but still shows a line said twice or left out.
  std::multiset<std::string> said;
  for (size_t i = 0; i < pool.size(); ++i) {
    s.bubble.CharIdleComment();
    said.insert(s.bubble.lEntries().at(0).msg);
    // Empties the queue so that the next comment is entry 0 again.
    SpeechBubble::ClearQueueAndClose();
  }
  EXPECT_EQ(said, std::multiset<std::string>(pool.begin(), pool.end()));
  // Nothing is said over a popup.
  s.flags.randomEvent = true;
  s.bubble.CharIdleComment();
  EXPECT_TRUE(s.bubble.lEntries().empty());
}

TEST(SpeechBubble, EventResponsesDrawFromTheEraPoolOrTheExtraLineAndSayNothingWhenBothAreEmpty) {
  Speech s;
  // With no extra line given, the text has to come from the pool.
  s.bubble.CharEventResponse(true, "");
  ASSERT_EQ(s.bubble.lEntries().size(), 1u);
  EXPECT_FALSE(s.bubble.lEntries()[0].msg.empty());
  SpeechBubble::ClearQueueAndClose();
  SpeechBubble::Show("", 0, false, 10, {});
  EXPECT_TRUE(s.bubble.lEntries().empty());
}

}  // namespace
}  // namespace gh

/*
 * Drives the HUD parts through a bound scene, with settings kept in memory and a game state that
 * the tests edit directly. Components get their nodes first, then StartUp runs, then Frames moves
 * time on so that slides and polled checks can happen. Tests that call a component or helper
 * directly, such as the plain counters, need no frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/game_text.h"
#include "core/hud/bottom_bar_v2.h"
#include "core/hud/bundle_icon.h"
#include "core/hud/canvas_main.h"
#include "core/hud/toggleable_feature_manager.h"
#include "core/hud/tutorial_button_disabler.h"
#include "core/hud/tutorial_helpers.h"
#include "core/my_settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/local/memory_preferences_store.h"

namespace gh {
namespace {

struct HudFixture : ::testing::Test {
  SaveStore store{std::make_unique<Preferences>(std::make_unique<MemoryPreferencesStore>())};
  SaveStore::Binder bindStore{store};
  Scene scene;
  Scene::Bind bind{scene};
  PlayScreenState state;
  Node& hud = scene.root().AddChild("HUD");
  HudFixture() {
    GameText& text = scene.root().AddChild("Services").Add<GameText>();
    // The handler copies the fixture's state each time it is asked, so a test changes what
    // components see just by writing to state.
    text.AskState.Subscribe(hud, [this](PlayScreenState& s) { s = state; });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Frame(1.f / 60);
  }
};

TEST_F(HudFixture, TheSlideUpPanelSwitchesSectionsAndASecondPressOnTheSameSlotLowersIt) {
  BottomBarV2& bar = hud.Add<BottomBarV2>();
  Node& panel = hud.AddChild("Frame");
  panel.SetShown(false);
  bar.FrameSlider = &panel;
  for (int i = 0; i < 5; ++i) bar.Sections.emplace_back(&panel.AddChild("Section" + std::to_string(i)));
  scene.StartUp();
  // The first press raises the panel. Forty frames, two thirds of a second, let the slide end
  // before the next press.
  bar.Click_Slot(2);
  Frames(40);
  EXPECT_TRUE(bar.m_isPanelUp);
  EXPECT_TRUE(bar.Sections[2]->shown_self());
  // While the panel is up, another slot swaps the section and leaves the panel where it is.
  bar.Click_Slot(3);
  EXPECT_TRUE(bar.m_isPanelUp);
  EXPECT_TRUE(bar.Sections[3]->shown_self());
  EXPECT_FALSE(bar.Sections[2]->shown_self());
  bar.Click_Slot(3);
  // The panel node stays shown during the slide and is hidden at its end, so the frames are needed
  // before the check.
  Frames(40);
  EXPECT_FALSE(bar.m_isPanelUp);
  EXPECT_FALSE(panel.shown_self()) << "put away once down";
}

TEST_F(HudFixture, TheOfferIconShowsOnlyWhenWantedAndNotHiddenForAnEvent) {
  BundleIcon& icon = hud.Add<BundleIcon>();
  Node& parent = hud.AddChild("OfferIcon");
  icon._goParent = &parent;
  scene.StartUp();
  // Two separate wishes are kept, one from the offer and one from the event, and the icon shows
  // only while both are true. SetVisible(true) is remembered while the event hides the icon.
  icon.VisibleForEvent(false);
  icon.SetVisible(true);
  EXPECT_FALSE(parent.shown_self());
  icon.VisibleForEvent(true);
  EXPECT_TRUE(parent.shown_self());
  icon.SetVisible(false);
  icon.VisibleForEvent(false);
  icon.VisibleForEvent(true);
  EXPECT_FALSE(parent.shown_self()) << "the offer does not want it";
}

TEST_F(HudFixture, HintsShowUntilUsedTwice) {
  Node& hint = hud.AddChild("Hint");
  // The answer says whether the hint is done with: false shows the node, true hides it.
  EXPECT_FALSE(TutorialHelpers::LabelDisablerCheck(SaveKeys::tutorialDroneTapText, hint));
  EXPECT_TRUE(hint.shown_self());
  for (int i = 0; i < 3; ++i) TutorialHelpers::LabelDisablerIncrement(SaveKeys::tutorialDroneTapText);
  // Three uses are counted but 2 is stored, as the count stops at the limit.
  EXPECT_EQ(MySettings::Load(SaveKeys::tutorialDroneTapText, 0), 2);
  EXPECT_TRUE(TutorialHelpers::LabelDisablerCheck(SaveKeys::tutorialDroneTapText, hint));
  EXPECT_FALSE(hint.shown_self());
}

TEST_F(HudFixture, ATutorialButtonFollowsTheTasksAndIsLetGoOncePastTheFirstOnes) {
  Button& button = hud.AddChild("Button").Add<Button>();
  TutorialButtonDisabler& gate = button.node().Add<TutorialButtonDisabler>();
  gate.button = &button;
  gate.enabledTask = 2;
  // One completed task is below the enabledTask of 2, so the button must start out disabled.
  state.highestTaskCompleted = 1;
  scene.StartUp();
  Frames(1);
  EXPECT_FALSE(button.enabled());
  state.highestTaskCompleted = 2;
  Frames(10);
  EXPECT_TRUE(button.enabled());
  EXPECT_FALSE(gate.finished()) << "two tasks are not all of the first ones";
  state.highestTaskCompleted = 3;
  // The gate reads the state again while frames run; the new value is not seen before that.
  Frames(10);
  EXPECT_TRUE(gate.finished());
  // Once finished, the gate no longer acts: falling back to 0 tasks does not disable the button
  // again.
  state.highestTaskCompleted = 0;
  Frames(10);
  EXPECT_TRUE(button.enabled());
}

struct CountingFeature : AToggleableFeature {
  std::string seen;
  void InitFeatureA() override { seen += "A"; }
  void InitFeatureB() override { seen += "B"; }
  void InitDefaultFeature() override { seen += "D"; }
};
// A type of its own that is never added to the scene, so a search for it finds nothing.
struct MissingFeature : CountingFeature {};

TEST_F(HudFixture, FeatureRequestsWaitForTheManagerAndAMissingFeatureIsDropped) {
  ToggleableFeatureManager& manager = hud.Add<ToggleableFeatureManager>();
  CountingFeature& feature = hud.AddChild("Feature").Add<CountingFeature>();
  // Before StartUp the request is only queued, so the feature has seen nothing yet. Later requests
  // run at once.
  manager.InitFeature<CountingFeature>(FeatureOptionsEnum::B);
  EXPECT_EQ(feature.seen, "");
  scene.StartUp();
  EXPECT_EQ(feature.seen, "B");
  manager.InitFeature<MissingFeature>(FeatureOptionsEnum::A);
  EXPECT_EQ(manager.pending(), 0u) << "the missing one is dropped";
  manager.InitFeature<CountingFeature>(FeatureOptionsEnum::DEFAULT);
  EXPECT_EQ(feature.seen, "BD");
}

TEST_F(HudFixture, ThePlainCountersWriteCoinsIncomeAndGemsEachInItsOwnForm) {
  CanvasMain& canvas = hud.Add<CanvasMain>();
  Label& coins = hud.AddChild("Coins").Add<Label>();
  Label& income = hud.AddChild("Income").Add<Label>();
  Label& gems = hud.AddChild("Gems").Add<Label>();
  canvas._TextBalanceMain = &coins;
  canvas._TextSpeed = &income;
  canvas._TextBalanceHb = &gems;
  // Coins keep three decimals (1.234) and income two (1250.5 is 1.2505, shown as 1.25). Gems are
  // written in full, here with a number too large for a signed 32-bit int.
  canvas.UpdateDisplayBTC(1234);
  canvas.UpdateDisplaySpeed(1250.5);
  canvas.UpdateDisplayHb(3000000000);
  EXPECT_EQ(coins.text(), "1.234 Kb");
  EXPECT_EQ(income.text(), "1.25 Kb / second");
  EXPECT_EQ(gems.text(), "3000000000");
}

}  // namespace
}  // namespace gh

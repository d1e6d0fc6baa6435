// The spawn gate, the box and card-event timers, the daily cap and pause and resume.
#include "controller_fixture.h"
#include "core/game_vars.h"

namespace gh {
namespace {

TEST_F(ControllerTest, TheGateRefusesWhileAnythingElseHasTheScreen) {
  PanelMain& pm = Launch();
  EXPECT_TRUE(pm.GeneralSpawnItemCheck(false));
  struct Case {
    const char* what;
    bool RecordingNeighbours::*flag;
    bool refusing;
  };
  // A pointer to member picks the flag, and the last column is the value at which the gate
  // refuses: true for things that cover the screen, false for things that have to be there or
  // done.
  const Case cases[] = {
      {"phone open", &RecordingNeighbours::phoneOpen, true},
      {"popup", &RecordingNeighbours::popupVisible, true},
      {"offline popup", &RecordingNeighbours::offlineVisible, true},
      {"card", &RecordingNeighbours::cardVisible, true},
      {"customiser", &RecordingNeighbours::customizer, true},
      {"time travel", &RecordingNeighbours::traveling, true},
      {"tutorial", &RecordingNeighbours::tutorialDone, false},
      {"a singleton", &RecordingNeighbours::everythingThere, false},
  };
  for (const Case& c : cases) {
    n->*c.flag = c.refusing;
    EXPECT_FALSE(pm.GeneralSpawnItemCheck(false)) << c.what;
    // Puts the flag back to its initial value, so that each case has a single reason to refuse.
    n->*c.flag = !c.refusing;
  }
  pm._currentTapBuff = BuffTapType::Tap;
  EXPECT_FALSE(pm.GeneralSpawnItemCheck(false));
}

TEST_F(ControllerTest, TheNoSpawnSwitchWarnsFiveTimesAndIsIgnoredWhenAsked) {
  PanelMain& pm = Launch();
  scene->root().AddChild("Vars").Add<GameVars>().DebugNoSpawns = true;
  // The counter goes on past five, to seven, since it counts each refusal.
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(pm.GeneralSpawnItemCheck(false));
  EXPECT_EQ(pm.iWarningAlerts, 7);
  EXPECT_TRUE(pm.GeneralSpawnItemCheck(true));
  const float before = pm._timeTilNextEvent;
  // With the switch on, the time of the next event is left alone, though 500 seconds would
  // otherwise push it back.
  pm.EventEnsureTime(500);
  EXPECT_EQ(pm._timeTilNextEvent, before);
}

// The argument is the time away in seconds. From 0 to just under 210 the wait is drawn from 90 to
// 210 seconds; at 210 and for the negative value it is drawn from 45 to 90. The draws are random,
// so each case is repeated twenty times.
TEST_F(ControllerTest, CardEventTimesAreDrawnFromTheirRangeAndNeverBroughtCloser) {
  PanelMain& pm = Launch();
  struct Case {
    float paused, lo, hi;
  };
  for (const Case& c :
       {Case{-1, 45, 90}, Case{210, 45, 90}, Case{0, 90, 210}, Case{61, 90, 210}, Case{209.9f, 90, 210}}) {
    for (int i = 0; i < 20; ++i) {
      pm.EventResetTimer(c.paused);
      const float wait = pm._timeTilNextEvent - pm.Now();
      EXPECT_GE(wait, c.lo) << c.paused;
      EXPECT_LE(wait, c.hi) << c.paused;
    }
  }
  pm._timeTilNextEvent = pm.Now() + 30;
  // Works as a lower limit: a wait of 30 seconds stays, one of 2 is raised to 5.
  pm.EventEnsureTime(5);
  EXPECT_FLOAT_EQ(pm._timeTilNextEvent - pm.Now(), 30);
  pm._timeTilNextEvent = pm.Now() + 2;
  pm.EventEnsureTime(5);
  EXPECT_FLOAT_EQ(pm._timeTilNextEvent - pm.Now(), 5);
}

TEST_F(ControllerTest, BoxesComeOutWhenDueAndAtTheCapPayNoDeraravuv) {
  PanelMain& pm = Launch();
  pm.Box_Click(nullptr);  // none out: only the next time moves
  EXPECT_EQ(pm._StatBoxesOpen, 0);
  Run(15);
  EXPECT_TRUE(pm._bBoxUp);

  // The day's allowance is used up. The loop sets the box flag by hand instead of waiting for the
  // timer; the boxes are still counted, but no Deraravuv are queued and the daily count stays at
  // the cap.
  pm._lHBCurrent = pm._lHBCap;
  for (int i = 0; i < 203; ++i) {
    pm._bBoxUp = true;
    pm.Box_Click(nullptr);
  }
  EXPECT_EQ(pm._StatBoxesOpen, 203);
  EXPECT_EQ(pm.PendingVeriduvi(), 0);
  EXPECT_EQ(pm._lHBCurrent, pm._lHBCap);
}

TEST_F(ControllerTest, BoxDeraravuvAreCutToWhatIsLeftUnderTheCap) {
  PanelMain& pm = Launch();
  pm._IAPHbDoubler = true;
  pm._lHBCap = 50;
  // Three are left under the cap of 50. However many the boxes would give, with the doubler on as
  // well, exactly 3 are queued, and the count of 50 is saved for the day.
  pm._lHBCurrent = 47;
  for (int i = 0; i < 203; ++i) {
    pm._bBoxUp = true;
    pm.Box_Click(nullptr);
  }
  EXPECT_EQ(pm._lHBCurrent, 50);
  EXPECT_EQ(pm.PendingVeriduvi(), 3);
  EXPECT_EQ(MySettings::Load(SaveKeys::hbToday, int64_t{0}), 50);
}

TEST_F(ControllerTest, ADayLastsUntilLocalMidnightInServerSeconds) {
  PanelMain& pm = Launch();  // first start: a new day at once
  EXPECT_EQ(pm._lHBCurrent, 0);
  // The local clock starts at noon, so 43200 seconds remain.
  EXPECT_EQ(pm._lSecondsToMidnight, 12 * 3600);
  pm._lHBCurrent = 20;
  n->local = DateTime::FromCivil(2030, 1, 16, 9);  // the device clock moved on: no new day
  pm.VeriduviCapCheck();
  EXPECT_EQ(pm._lHBCurrent, 20);
  // Now the server time moves too, one second past the length stored at the start, and the count
  // begins again.
  n->Advance(12 * 3600 + 1);
  pm.VeriduviCapCheck();
  EXPECT_EQ(pm._lHBCurrent, 0);
}

TEST_F(ControllerTest, ResumeRulesFollowTheTimeAway) {
  PanelMain& pm = Launch();
  // Offline earnings are paid only once this start-up call has stored a reference time, so it has
  // to come before the pauses.
  pm.OfflineAward(true, false, "startup", 0);
  Investment().qty = 1;
  Investment().value = 1;
  Run(2.1);
  struct Case {
    double away;
    bool newCardTime, award;
  };
  // After 15 seconds nothing happens, after 30 offline income is paid, and after 61 the card event
  // gets a new time as well.
  for (const Case& c : {Case{15, false, false}, Case{30, false, true}, Case{61, true, true}}) {
    pm.OnPause(true);
    n->Advance(c.away);
    // Set further ahead than any wait the timer draws (at most 210 seconds), so a wait under 1000
    // after the resume proves a new draw.
    pm._timeTilNextEvent = pm.Now() + 1000;
    // Read after the pause, which settles what was in flight, so a rise can only come from the
    // resume.
    const double before = pm._currentBTC;
    pm.OnPause(false);
    EXPECT_EQ(pm._timeTilNextEvent - pm.Now() < 1000, c.newCardTime) << c.away;
    EXPECT_EQ(pm._currentBTC > before, c.award) << c.away;
  }
}

}  // namespace
}  // namespace gh

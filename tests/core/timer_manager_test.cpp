/*
 * Checks wall-clock and per-frame timers together with the manager that ticks them. Timers
 * register themselves when constructed, count once started, and report their end one tick after
 * the time has run out, at which point they leave the manager. The fixture moves a fake clock and
 * the manager forward by the same step, so both kinds advance together. Later tests cover misuse,
 * timers destroyed inside a tick, and the manager as a scene component.
 */
#include "core/timer_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/date_time_timer.h"
#include "core/frame_timer.h"
#include "engine/scene/scene.h"
#include "fake_clock.h"

namespace gh {
namespace {

class Timers : public testing::Test {
 protected:
  // One frame: the clock moves on, then the manager ticks.
  void Frame(TimeSpan step = TimeSpan::FromSeconds(1)) {
    clock.Advance(step);
    manager.Tick(static_cast<float>(step.TotalSeconds()));
  }

  // Declared before the manager, which is built from it and is therefore destroyed first.
  FakeClock clock;
  TimerManager manager{clock};
};

TEST_F(Timers, DateTimeTimerUpdatesUpToItsEndAndIsDoneOneFrameLater) {
  DateTimeTimer timer(manager, TimeSpan::FromSeconds(10));
  int updates = 0, done = 0;
  timer.SetOnUpdate([&] { ++updates; });
  timer.SetOnDone([&] { ++done; });
  Frame();  // registered but idle: nothing happens
  EXPECT_EQ(updates, 0);

  timer.StartTimer();
  EXPECT_EQ(timer.EndTime(), clock.Now() + TimeSpan::FromSeconds(10));
  EXPECT_EQ(timer.TimeLeft(), TimeSpan::FromSeconds(10));
  for (int second = 1; second <= 10; ++second) Frame();
  EXPECT_EQ(updates, 10);  // the tenth frame reaches the end and still updates
  EXPECT_EQ(timer.TimeLeft(), TimeSpan());
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(timer.IsActive());

  Frame();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(timer.IsFinished());
  EXPECT_FALSE(timer.IsActive());
  EXPECT_FALSE(manager.Contains(timer));

  Frame();
  timer.StartTimer();  // a finished timer does not count again
  Frame();
  EXPECT_EQ(updates, 10);
  EXPECT_EQ(done, 1);
}

TEST_F(Timers, ChangeDurationCountsFromNowWithinTheCap) {
  // The timer had 4 hours; adding 4 gives 8, counted from now. A cap of 24 leaves that alone, a
  // cap of 6 cuts it to 6, and a cap of 0 means no cap.
  for (const auto& [cap, left] : {std::pair{24, 8}, std::pair{6, 6}, std::pair{0, 8}}) {
    DateTimeTimer timer(manager, TimeSpan::FromHours(4), TimeSpan::FromHours(cap));
    timer.StartTimer();
    const DateTime started = clock.Now();
    clock.Advance(TimeSpan::FromHours(3));
    timer.ChangeDuration(TimeSpan::FromHours(4));
    EXPECT_EQ(timer.EndTime(), clock.Now() + TimeSpan::FromHours(left)) << "cap " << cap;
    EXPECT_EQ(timer.TimeLeft(), TimeSpan::FromHours(left));
    // Counting 8 hours from the start would leave 8 - 3 = 5 instead.
    EXPECT_NE(timer.EndTime(), started + TimeSpan::FromHours(left));
  }
}

TEST_F(Timers, FrameTimerCountsFrameTime) {
  FrameTimer timer(manager, 1.0f);
  int done = 0;
  timer.SetOnDone([&] { ++done; });
  timer.StartTimer();
  // Four steps of 0.25 add up to exactly 1, which uses up the time but reports nothing; the fifth
  // frame does.
  for (int frame = 0; frame < 4; ++frame) Frame(TimeSpan::FromSeconds(0.25));
  EXPECT_LE(timer.TimeLeft(), 0.0f);
  EXPECT_EQ(done, 0);
  Frame(TimeSpan::FromSeconds(0.25));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(manager.Contains(timer));
}

TEST_F(Timers, MisuseIsLoggedAndSkipped) {
  DateTimeTimer wall(manager, TimeSpan());
  FrameTimer frame(manager, 0);
  testing::internal::CaptureStderr();
  wall.StartTimer();
  frame.StartTimer();
  // The timer has been registered since its construction, so adding it again is the duplicate that
  // gets logged.
  manager.AddDateTimeTimer(wall);
  manager.RemoveFrameTimer(frame);
  // The first removal succeeds silently; this second one finds nothing to remove.
  manager.RemoveFrameTimer(frame);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "No duration set for your timer!\nNo duration set for your timer!\nTimer already in manager!\n"
            "Timer not in active timers!\n");
  EXPECT_FALSE(wall.IsActive());
  EXPECT_FALSE(frame.IsActive());
  EXPECT_TRUE(manager.Contains(wall));
  manager.RemoveDateTimeTimer(wall);
  EXPECT_FALSE(manager.Contains(wall));
}

TEST_F(Timers, TicksSurviveTimersMadeAndDestroyedMeanwhile) {
  // The killer's end destroys itself and a timer that comes after it in this frame, and makes a new one.
  auto killer = std::make_unique<FrameTimer>(manager, 0.5f);
  auto victim = std::make_unique<FrameTimer>(manager, 5.0f);
  std::unique_ptr<FrameTimer> late;
  int lateDone = 0;
  killer->SetOnDone([&] {
    // The lines after this run although the timer that called them is gone.
    killer.reset();
    victim.reset();
    late = std::make_unique<FrameTimer>(manager, 0.1f);
    late->SetOnDone([&] { ++lateDone; });
    late->StartTimer();
  });
  killer->StartTimer();
  victim->StartTimer();
  Frame();
  Frame();
  EXPECT_EQ(killer, nullptr);
  EXPECT_EQ(victim, nullptr);
  EXPECT_EQ(late->TimeLeft(), 0.1f);  // made during the tick: first ticked in the next frame
  // This tick takes the new timer from 0.1 to -0.9, and the next one reports its end.
  Frame();
  Frame();
  EXPECT_EQ(lateDone, 1);
}

TEST_F(Timers, ATimerOutlivingItsManagerDoesNothing) {
  auto shortLived = std::make_unique<TimerManager>(clock);
  DateTimeTimer timer(*shortLived, TimeSpan::FromSeconds(1));
  // From here on the timer has no manager, so starting it or changing its duration must leave it
  // inactive.
  shortLived.reset();
  timer.StartTimer();
  timer.ChangeDuration(TimeSpan::FromSeconds(1));
  EXPECT_FALSE(timer.IsActive());
}

TEST(TimerManager, IsASceneSingletonThatTicksEachFrame) {
  FakeClock clock;
  Scene scene;
  Scene::Bind bind(scene);
  EXPECT_EQ(TimerManager::InstanceIfAny(), nullptr);
  TimerManager& first = scene.root().AddChild("Timers").Add<TimerManager>(clock);
  Node& late = scene.root().AddChild("MoreTimers");
  late.Add<TimerManager>(clock);
  scene.StartUp();
  EXPECT_EQ(TimerManager::Instance(), &first);
  scene.Frame(0.1f);
  EXPECT_EQ(scene.root().Find("MoreTimers"), nullptr);  // the newcomer removed its own object

  FrameTimer timer(first, 0.25f);
  int done = 0;
  timer.SetOnDone([&] { ++done; });
  timer.StartTimer();
  // 0.25 falls to 0.15, 0.05 and -0.05, and the fourth frame reports the end. The fake clock stays
  // still, so frame time alone drives it.
  for (int i = 0; i < 4; ++i) scene.Frame(0.1f);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace gh

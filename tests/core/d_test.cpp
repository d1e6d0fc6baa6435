/*
 * Captures stderr to check which lines the static D calls write and how they look, with a device
 * scene, an editor scene or no scene bound. The clock moves only on demand, so the time prefixes
 * and the spans a QuorvelTimer reports come out exact.
 */
#include "core/d.h"

#include <gtest/gtest.h>

#include "core/quorvel_timer.h"
#include "engine/scene/scene.h"
#include "fake_clock.h"

namespace gh {
namespace {

std::string Logged(const std::function<void()>& write) {
  // Only one stderr capture can be open at a time, so write must not start another.
  testing::internal::CaptureStderr();
  write();
  return testing::internal::GetCapturedStderr();
}

// A scene with a D in it, bound for the test's lifetime.
struct LogScene {
  LogScene(const TimeSource& clock, bool inEditor) { scene.root().AddChild("Log").Add<D>(clock, inEditor); }
  Scene scene;
  Scene::Bind bind{scene};
};

TEST(D, LevelsAndPrefixes) {
  FakeClock clock(DateTime::FromCivil(2030, 1, 15, 7, 5, 9));
  {
    LogScene device(clock, false);
    // On a device both D::Log calls write nothing. Text lines get the time in front, a bare value
    // such as 42 does not.
    EXPECT_EQ(Logged([&] {
                D::Log("dev {0}", 1);
                D::Log(2.5);
                D::LogD("debug {0}", 2);
                D::LogW("warn {1}{0}", "a", "b");
                D::LogE("error");
                D::LogD(42);
              }),
              "[07:05:09] debug 2\n[07:05:09] warn ba\n[07:05:09] error\n42\n");
  }
  LogScene editor(clock, true);
  EXPECT_EQ(Logged([&] {
              D::Log("dev {0:0.0}", 1.25);
              D::Log(7);
            }),
            "dev 1.3\n7\n");
}

TEST(D, ABadFormatIsLoggedAsItStandsAndNoSceneMeansNoTime) {
  EXPECT_EQ(Logged([] { D::LogD("{5} apples", 1); }), "{5} apples\n");
  FakeClock clock;
  LogScene device(clock, false);
  EXPECT_NO_THROW(D::Log("{5}", 1));
  EXPECT_NO_THROW(D::LogE("{5}", 1));
}

TEST(QuorvelTimer, StopLogsTheMeasuredTime) {
  FakeClock clock;
  QuorvelTimer quick(clock, "SpeedTest");
  // One tick is 100 ns, so 1,234,567 ticks are 123.4567 ms.
  clock.Advance(TimeSpan::FromTicks(1'234'567));
  EXPECT_EQ(Logged([&] { quick.Stop(); }), "[SpeedTest] Measured time: 123.46 ms - 0.12 sec\n");

  QuorvelTimer slow(clock, "Load");
  clock.Advance(TimeSpan::FromSeconds(2.5));
  EXPECT_EQ(Logged([&] { slow.Stop(); }), "[Load] Measured time: 2.50 sec - 2500.00 ms\n");
  EXPECT_EQ(slow.timerEnd, clock.UtcNow());
}

}  // namespace
}  // namespace gh

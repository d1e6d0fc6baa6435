#include "core/d.h"

#include <gtest/gtest.h>

#include "core/quorvel_timer.h"
#include "fake_clock.h"

namespace gh {
namespace {

std::string Logged(const std::function<void()>& write) {
  testing::internal::CaptureStderr();
  write();
  return testing::internal::GetCapturedStderr();
}

TEST(D, LevelsAndPrefixes) {
  FakeClock clock(DateTime::FromCivil(2030, 1, 15, 7, 5, 9));
  const D device(clock, false);
  EXPECT_EQ(Logged([&] {
              device.Log("dev {0}", 1);
              device.Log(2.5);
              device.LogD("debug {0}", 2);
              device.LogW("warn {1}{0}", "a", "b");
              device.LogE("error");
              device.LogD(42);
            }),
            "[07:05:09] debug 2\n[07:05:09] warn ba\n[07:05:09] error\n42\n");

  const D editor(clock, true);
  EXPECT_EQ(Logged([&] {
              editor.Log("dev {0:0.0}", 1.25);
              editor.Log(7);
            }),
            "dev 1.3\n7\n");
}

TEST(D, DevelopmentLinesAreNotEvenFormattedOnADevice) {
  FakeClock clock;
  const D device(clock, false);
  EXPECT_NO_THROW(device.Log("{5}", 1));
  EXPECT_THROW(device.LogD("{5}", 1), FormatError);
}

TEST(QuorvelTimer, StopLogsTheMeasuredTime) {
  FakeClock clock;
  QuorvelTimer quick(clock, "SpeedTest");
  clock.Advance(TimeSpan::FromTicks(1'234'567));
  EXPECT_EQ(Logged([&] { quick.Stop(); }), "[SpeedTest] Measured time: 123.46 ms - 0.12 sec\n");

  QuorvelTimer slow(clock, "Load");
  clock.Advance(TimeSpan::FromSeconds(2.5));
  EXPECT_EQ(Logged([&] { slow.Stop(); }), "[Load] Measured time: 2.50 sec - 2500.00 ms\n");
  EXPECT_EQ(slow.timerEnd, clock.UtcNow());
}

}  // namespace
}  // namespace gh

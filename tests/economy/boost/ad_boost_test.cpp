// The boost window's countdown.
#include <gtest/gtest.h>

#include "economy/boost/ad_boost.h"

namespace gh {
namespace {

TEST(BoostPanel, TheCountdownPrintsWholeHoursSoAFullDayIsNotZero) {
  struct Case {
    TimeSpan left;
    const char* text;
  } cases[] = {
      {TimeSpan::FromHours(24), "24H 0M 0S"},
      {TimeSpan::FromSeconds(23 * 3600 + 59 * 60 + 59), "23H 59M 59S"},
      {TimeSpan::FromSeconds(125), "0H 2M 5S"},
      {TimeSpan::FromHours(30), "30H 0M 0S"},  // a clock set back at a restart
  };
  for (const Case& c : cases) EXPECT_EQ(BoostPanel::TimeLeftText(c.left), c.text);
}

}  // namespace
}  // namespace gh

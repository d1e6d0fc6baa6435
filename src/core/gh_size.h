// How amounts of coins are shown: in steps of 1000 with a unit suffix (" b", " Kb", ... " Bb"), and rounded to three
// significant digits for prices and rewards that must look round.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace gh {

class GHSize {
 public:
  static constexpr std::array<std::string_view, 10> UnitTypes = {" b",  " Kb", " Mb", " Gb", " Tb",
                                                                 " Pb", " Eb", " Zb", " Yb", " Bb"};

  // `format` is a composite format for the scaled amount (argument 0); the unit is appended right after it. The step is
  // chosen on the unrounded amount, so 999999 shows as "1000 Kb". Written in the culture bound on this thread.
  static std::string Pretty(double dValue, std::string_view format = "{0:0.##}");

  // Three significant digits, halves to the even neighbour; amounts below 1000 lose their fraction. An infinite or
  // undefined amount comes back as it is.
  static double RoundTo3DigitValue(double dVal);
};

}  // namespace gh

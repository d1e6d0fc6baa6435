// Writes a double as plain decimal text, without an exponent.
//
// Both forms write "NaN", "Infinity" and "-Infinity" for the special values and a "." as the separator.
// - ToLongStringFast: the value rounded to 15 significant digits (half to even), every place spelled out, no
//   trailing zeros after the separator and no separator without a fraction.
// - ToLongStringAccurate: the shortest digits that read back as the same double, spelled out likewise.
#pragma once

#include <string>

namespace gh {

class DoubleString {
 public:
  static std::string ToLongStringFast(double value);
  static std::string ToLongStringAccurate(double value);

 private:
  // The shortest text that reads back as the same double: plain for decimal exponents from -5 to 14, otherwise
  // one digit, the fraction and an exponent of at least two digits, as 1.5E+20 or 1E-05.
  static std::string RoundTrip(double value);
};

}  // namespace gh

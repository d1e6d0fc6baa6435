/*
 * Scales amounts by steps of 1000, either to print them with a unit or to round them to three
 * significant digits.
 */
#include "core/gh_size.h"

#include <cmath>

#include "engine/base/composite_format.h"

namespace gh {

std::string GHSize::Pretty(double dValue, std::string_view format) {
  const size_t n = UnitTypes.size();
  // One decimal hides too much of a fraction of a coin.
  std::string pattern(format == "{0:0.#}" && dValue < 1 ? "{0:0.##}" : format);
  double v = dValue;
  size_t i = 0;
  while (i < n - 1) {
    const double q = v / 1000;
    // Written negated so that NaN stops here as well; infinity ends at the last unit.
    if (!(q >= 1)) break;
    v = q;
    ++i;
  }
  return Format(pattern + "{1}", v, UnitTypes[i]);
}

double GHSize::RoundTo3DigitValue(double dVal) {
  // Infinity divided by 1000 stays infinite, so the loop below would never end.
  if (!std::isfinite(dVal)) return dVal;
  if (dVal < 1000) return std::trunc(dVal);
  double a = dVal;
  int e = 0;
  while (a / 1000 >= 1) {
    a /= 1000;
    ++e;
  }
  const double t = std::trunc(a);
  // 1234567 becomes 1.234567 with e = 2, keeps two decimals as 1.23 and returns as 1230000.
  const int digits = t < 10 ? 2 : t < 100 ? 1 : 0;
  const double scale = std::pow(10.0, digits);
  const double r = std::nearbyint(a * scale) / scale;
  return r * std::pow(1000.0, e);
}

}  // namespace gh

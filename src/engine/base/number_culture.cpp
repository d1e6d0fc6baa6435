#include "engine/base/number_culture.h"

#include <langinfo.h>
#include <locale.h>

namespace gh {

namespace {

// The one binding slot. It lives until the running scene owns the culture.
thread_local const NumberCulture* bound = nullptr;

}  // namespace

const NumberCulture& NumberCulture::Invariant() {
  static const NumberCulture invariant;
  return invariant;
}

NumberCulture NumberCulture::ForLocale(std::string_view localeName) {
  const std::string name(localeName);
  if (name.empty() || name == "C" || name == "POSIX") return Invariant();
  locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), nullptr);
  if (locale == nullptr) return Invariant();
  NumberCulture culture;
  const std::string decimal = nl_langinfo_l(RADIXCHAR, locale);
  const std::string group = nl_langinfo_l(THOUSEP, locale);
  freelocale(locale);
  if (!decimal.empty()) culture.decimalSeparator = decimal;
  // A locale that names no group separator of its own still gets one that cannot be read as its decimal point.
  if (group.empty() || group == culture.decimalSeparator) {
    culture.groupSeparator = culture.decimalSeparator == "," ? "." : ",";
  } else {
    culture.groupSeparator = group;
  }
  return culture;
}

const NumberCulture& NumberCulture::Current() { return bound != nullptr ? *bound : Invariant(); }

NumberCulture::Use::Use(const NumberCulture& culture) : previous_(bound) { bound = &culture; }

NumberCulture::Use::~Use() { bound = previous_; }

}  // namespace gh

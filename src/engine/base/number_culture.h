// How numbers are written for the player: the decimal and group separators of the device's locale. The platform picks
// the culture at start-up; formatting reads the one in use on the calling thread.
#pragma once

#include <string>
#include <string_view>

namespace gh {

struct NumberCulture {
  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";

  // The culture-neutral form: "." and ",". Design data and anything that must read back the same everywhere use it.
  static const NumberCulture& Invariant();

  // The separators of a locale known to the C library (such as "de_DE.UTF-8"); Invariant() when it is unknown or is
  // the C locale.
  static NumberCulture ForLocale(std::string_view localeName);

  // The culture bound on this thread, or Invariant() when none is.
  static const NumberCulture& Current();

  // Binds a culture to this thread for its lifetime, and restores the previous one after.
  class Use {
   public:
    explicit Use(const NumberCulture& culture);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    const NumberCulture* previous_;
  };

  friend bool operator==(const NumberCulture&, const NumberCulture&) = default;
};

}  // namespace gh

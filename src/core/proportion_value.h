// A weighted choice among values whose chances add up to 1, drawn in list order from one uniform number.
#pragma once

#include <cmath>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace gh {

template <class T>
struct ProportionValue {
  double Proportion = 0;  // the chance of this entry, 0 to 1
  T Value{};

  static ProportionValue Create(double proportion, T value) { return {proportion, std::move(value)}; }

  // Throws std::logic_error when the drawn number falls beyond the last entry's share.
  template <std::uniform_random_bit_generator Generator>
  static const T& ChooseByRandom(const std::vector<ProportionValue>& collection, Generator& random) {
    double r = std::generate_canonical<double, 53>(random);
    if (r >= 1) r = std::nextafter(1.0, 0.0);  // some libraries let the canonical draw reach 1
    for (const ProportionValue& entry : collection) {
      if (r < entry.Proportion) return entry.Value;
      r -= entry.Proportion;
    }
    throw std::logic_error("The proportions in the collection do not add up to 1.");
  }
};

}  // namespace gh

// Helpers on lists: a random element, an in-place shuffle and a printable form for logs. Randomness comes from the
// generator the caller passes, normally the game's seeded one.
#pragma once

#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/composite_format.h"

namespace gh {

class MyListExtensions {
 public:
  // Throws std::out_of_range for an empty list.
  template <class T, std::uniform_random_bit_generator Generator>
  static const T& PickRandom(const std::vector<T>& list, Generator& random) {
    if (list.empty()) throw std::out_of_range("PickRandom on an empty list");
    return list[RandomIndex(random, list.size())];
  }

  // Fisher-Yates from the end.
  template <class T, std::uniform_random_bit_generator Generator>
  static void Shuffle(std::vector<T>& list, Generator& random) {
    for (size_t n = list.size(); n > 1;) {
      const size_t k = RandomIndex(random, n);
      --n;
      std::swap(list[k], list[n]);
    }
  }

  // "{ 'a'  'b' }"; the elements are written as composite format arguments.
  template <class T>
  static std::string ToPrettyString(const std::vector<T>& list) {
    std::string text = "{";
    for (const T& element : list) text += Format(" '{0}' ", element);
    return text + "}";
  }

  // A uniform draw from 0 (included) to `count` (excluded).
  template <std::uniform_random_bit_generator Generator>
  static size_t RandomIndex(Generator& random, size_t count) {
    return std::uniform_int_distribution<size_t>(0, count - 1)(random);
  }
};

}  // namespace gh

// Helpers on dictionaries: a printable form for logs, and endless random draws of keys or values.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/my_list_extensions.h"
#include "engine/base/composite_format.h"

namespace gh {

// An endless sequence of uniform draws, with repetition, from the items it was made with.
template <class T>
class RandomDraws {
 public:
  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    const T& operator*() const { return (*items_)[index_]; }
    iterator& operator++() {
      Draw();
      return *this;
    }
    void operator++(int) { Draw(); }
    iterator() = default;

   private:
    friend class RandomDraws;
    iterator(const std::vector<T>& items, uint32_t seed) : items_(&items), random_(seed) { Draw(); }
    void Draw() {
      if (items_->empty()) throw std::out_of_range("random draw from an empty dictionary");
      index_ = MyListExtensions::RandomIndex(random_, items_->size());
    }
    const std::vector<T>* items_ = nullptr;
    std::mt19937 random_;
    size_t index_ = 0;
  };

  RandomDraws(std::vector<T> items, uint32_t seed) : items_(std::move(items)), seed_(seed) {}
  // Each pass draws with a generator of its own, seeded alike.
  iterator begin() const { return iterator(items_, seed_); }
  std::unreachable_sentinel_t end() const { return {}; }

 private:
  std::vector<T> items_;
  uint32_t seed_;
};

class MyDictionaryExtensions {
 public:
  // "{ a=1  b=2 }" in the dictionary's order, "{ null }" for none.
  template <class Map>
  static std::string ToPrettyString(const Map* dict) {
    if (dict == nullptr) return "{ null }";
    std::string text = "{";
    for (const auto& [key, value] : *dict) text += Format(" {0}={1} ", key, value);
    return text + "}";
  }

  // Keys drawn uniformly with repetition, without end; the keys are copied now, and the draws take their seed from
  // `random`.
  template <class Map, std::uniform_random_bit_generator Generator>
  static RandomDraws<typename Map::key_type> RandomKeys(const Map& dict, Generator& random) {
    std::vector<typename Map::key_type> keys;
    keys.reserve(dict.size());
    for (const auto& entry : dict) keys.push_back(entry.first);
    return {std::move(keys), static_cast<uint32_t>(random())};
  }

  template <class Map, std::uniform_random_bit_generator Generator>
  static RandomDraws<typename Map::mapped_type> RandomValues(const Map& dict, Generator& random) {
    std::vector<typename Map::mapped_type> values;
    values.reserve(dict.size());
    for (const auto& entry : dict) values.push_back(entry.second);
    return {std::move(values), static_cast<uint32_t>(random())};
  }
};

}  // namespace gh

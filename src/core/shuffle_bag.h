// The bag from which weighted draws are made (box contents, card events, prizes, casino reels). Its tickets are the
// exact odds of every run: a run of as many draws as there are tickets returns each ticket once, and runs follow each
// other without a break. The ticket at the cursor is never the one drawn in that step, so the first draw from a freshly
// filled bag never returns the last ticket added.
#pragma once

#include <random>
#include <stdexcept>
#include <vector>

namespace gh {

template <class T>
class ShuffleBag {
 public:
  // The bag's own generator is seeded once, now, from `seedSource` (normally the game's seeded generator).
  template <std::uniform_random_bit_generator Generator>
  explicit ShuffleBag(Generator& seedSource) : random_(static_cast<std::mt19937::result_type>(seedSource())) {}

  // Appends `quantity` tickets of the item; throws std::invalid_argument for a quantity below 1.
  void Add(const T& item, int quantity) {
    if (quantity < 1) throw std::invalid_argument("a shuffle bag takes at least one ticket");
    data_.insert(data_.end(), static_cast<size_t>(quantity), item);
    cursor_ = data_.size() - 1;
  }

  // Throws std::out_of_range for an empty bag.
  T Next() {
    if (data_.empty()) throw std::out_of_range("draw from an empty shuffle bag");
    if (cursor_ < 1) {
      cursor_ = data_.size() - 1;
      return data_[0];
    }
    const size_t drawn = std::uniform_int_distribution<size_t>(0, cursor_ - 1)(random_);
    std::swap(data_[drawn], data_[cursor_]);
    return data_[cursor_--];
  }

  size_t Count() const { return data_.size(); }

 private:
  std::vector<T> data_;
  size_t cursor_ = 0;
  std::mt19937 random_;
};

}  // namespace gh

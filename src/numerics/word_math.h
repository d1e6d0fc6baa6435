// Loops over runs of 32-bit words, least significant first, shared by the big-number sources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace gh::word_math {

using Words = std::span<uint32_t>;
using ConstWords = std::span<const uint32_t>;

inline uint32_t Low(uint64_t value) { return static_cast<uint32_t>(value); }
inline uint32_t High(uint64_t value) { return static_cast<uint32_t>(value >> 32); }

// Index of the highest non-zero word, -1 when all are zero.
inline int TopIndex(ConstWords a) {
  for (size_t i = a.size(); i-- > 0;) {
    if (a[i] != 0) return static_cast<int>(i);
  }
  return -1;
}

inline bool AllZero(ConstWords a) { return TopIndex(a) < 0; }

// Compares two runs of the same length from the top word down.
inline int Compare(ConstWords a, ConstWords b) {
  for (size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

// a += carry from word `from` up; answers what runs out of the top.
inline uint32_t Carry(Words a, size_t from, uint32_t carry) {
  for (size_t i = from; carry != 0 && i < a.size(); ++i) {
    const uint64_t sum = uint64_t{a[i]} + carry;
    a[i] = Low(sum);
    carry = High(sum);
  }
  return carry;
}

// a -= 1 from word `from` up when `borrow` is 1; answers the borrow out of the top.
inline uint32_t Borrow(Words a, size_t from, uint32_t borrow) {
  for (size_t i = from; borrow != 0 && i < a.size(); ++i) {
    borrow = a[i] == 0 ? 1 : 0;
    --a[i];
  }
  return borrow;
}

// a += b over b's length, carrying on through the rest of a; answers the carry out of a's top.
inline uint32_t Add(Words a, ConstWords b) {
  uint32_t carry = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const uint64_t sum = uint64_t{a[i]} + b[i] + carry;
    a[i] = Low(sum);
    carry = High(sum);
  }
  return Carry(a, b.size(), carry);
}

// a -= b over b's length, borrowing on through the rest of a; answers the borrow out of a's top.
inline uint32_t Sub(Words a, ConstWords b) {
  uint32_t borrow = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const uint64_t difference = uint64_t{a[i]} - b[i] - borrow;
    a[i] = Low(difference);
    borrow = High(difference) != 0 ? 1 : 0;
  }
  return Borrow(a, b.size(), borrow);
}

// acc += a * factor over a's length; answers the word that carries out above it.
inline uint32_t MulAdd(Words acc, ConstWords a, uint32_t factor) {
  uint32_t carry = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const uint64_t t = uint64_t{a[i]} * factor + acc[i] + carry;
    acc[i] = Low(t);
    carry = High(t);
  }
  return carry;
}

// acc -= a * factor over a's length; answers the word that is borrowed from above it.
inline uint32_t MulSub(Words acc, ConstWords a, uint32_t factor) {
  uint32_t borrow = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const uint64_t product = uint64_t{a[i]} * factor + borrow;
    const uint32_t low = Low(product);
    borrow = High(product) + (acc[i] < low ? 1 : 0);
    acc[i] -= low;
  }
  return borrow;
}

// Shifts left by `bits` (any count), dropping what leaves the top.
inline void ShiftLeft(Words a, int64_t bits) {
  const size_t n = a.size();
  if (bits <= 0 || n == 0) return;
  const size_t wordShift = static_cast<size_t>(bits / 32);
  const int bitShift = static_cast<int>(bits % 32);
  if (wordShift >= n) {
    for (auto& w : a) w = 0;
    return;
  }
  for (size_t i = n; i-- > 0;) {
    uint32_t w = 0;
    if (i >= wordShift) {
      w = a[i - wordShift] << bitShift;
      if (bitShift != 0 && i > wordShift) w |= a[i - wordShift - 1] >> (32 - bitShift);
    }
    a[i] = w;
  }
}

// Shifts right by `bits` (any count), dropping what leaves the bottom.
inline void ShiftRight(Words a, int64_t bits) {
  const size_t n = a.size();
  if (bits <= 0 || n == 0) return;
  const size_t wordShift = static_cast<size_t>(bits / 32);
  const int bitShift = static_cast<int>(bits % 32);
  if (wordShift >= n) {
    for (auto& w : a) w = 0;
    return;
  }
  for (size_t i = 0; i < n; ++i) {
    uint32_t w = 0;
    if (i + wordShift < n) {
      w = a[i + wordShift] >> bitShift;
      if (bitShift != 0 && i + wordShift + 1 < n) w |= a[i + wordShift + 1] << (32 - bitShift);
    }
    a[i] = w;
  }
}

}  // namespace gh::word_math

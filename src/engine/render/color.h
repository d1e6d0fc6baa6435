// A straight-alpha colour with channels from 0 to 1. Colours multiply: a tint times a tag colour times group alpha.
#pragma once

#include <cstdint>

namespace gh {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // 0xRRGGBBAA, as designers write colours.
  static constexpr Color Hex(uint32_t rgba) {
    return {static_cast<float>((rgba >> 24) & 0xff) / 255.f, static_cast<float>((rgba >> 16) & 0xff) / 255.f,
            static_cast<float>((rgba >> 8) & 0xff) / 255.f, static_cast<float>(rgba & 0xff) / 255.f};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace gh

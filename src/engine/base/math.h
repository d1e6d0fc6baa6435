// Small value types shared by the whole engine: points, rectangles, colours and 2D affine transforms.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gh {

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Component by component, not a dot product.
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

// An axis-aligned rectangle given by its lower-left corner and size (y up).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static constexpr Rect Centered(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  constexpr float Right() const { return x + width; }
  constexpr float Top() const { return y + height; }
  constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  constexpr Vec2 Size() const { return {width, height}; }
  // All four edges count as inside, so two rectangles that touch both contain the points they
  // share.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
  // Rectangles that do not overlap give a width or height of 0, never a negative one: x spans 0..2
  // and 5..9 yield x 5, width 0, and Empty holds.
  constexpr Rect Intersect(const Rect& o) const {
    float l = std::max(x, o.x), b = std::max(y, o.y);
    float r = std::min(Right(), o.Right()), t = std::min(Top(), o.Top());
    return {l, b, std::max(0.f, r - l), std::max(0.f, t - b)};
  }
  constexpr bool operator==(const Rect&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // 0xRRGGBB or, with alpha, 0xRRGGBBAA.
  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  static constexpr Color Hex(uint32_t rgba) { return Rgba(rgba); }
  // Eight digits are expected: 0xFF8000 read here has red 0, green 1, blue 128/255 and alpha 0,
  // while Rgb takes it as opaque orange.
  static constexpr Color Rgba(uint32_t rgba) {
    return {((rgba >> 24) & 255) / 255.f, ((rgba >> 16) & 255) / 255.f, ((rgba >> 8) & 255) / 255.f,
            (rgba & 255) / 255.f};
  }
  // Multiplies channel by channel, so the default opaque white leaves a colour unchanged.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

// p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Make(Vec2 position, Vec2 scale = {1, 1}, float rotation_degrees = 0) {
    return Compose(position, rotation_degrees, scale);
  }
  static constexpr Affine Scale(Vec2 scale) { return {scale.x, 0, 0, scale.y, 0, 0}; }
  // Scales first, then rotates, then moves. With y up a positive angle turns anticlockwise: 90
  // degrees takes (1, 0) to about (0, 1). Rotation and scale come in the other order than in Make.
  static Affine Compose(Vec2 position, float rotation_degrees, Vec2 scale) {
    float radians = rotation_degrees * 3.14159265358979f / 180.f;
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
  }
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, as suits directions and sizes.
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // this after inner: (this * inner)(p) == this(inner(p)).
  constexpr Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine Inverse() const {
    float det = a * d - b * c;
    // A flattened transform (a scale of 0, say) has no inverse; the result sends every point to
    // the origin instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation goes through the inverted linear part: for scale 2 and tx 10 the inverse has
    // scale 0.5 and tx -5, which takes 14 back to 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Lengths of the transformed unit axes, so mirroring is lost: a scale of (-2, 3) reports (2, 3).
  Vec2 ScaleFactors() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
  // An exact comparison: a rotation by 360 degrees can leave a tiny sine and fail it.
  constexpr bool IsTranslation() const { return a == 1 && b == 0 && c == 0 && d == 1; }
  constexpr bool IsAxisAligned() const { return b == 0 && c == 0; }
};

// t is not clamped: Lerp(10, 20, 1.5) gives 25.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
constexpr Color Lerp(const Color& a, const Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

using Transform2D = Affine;
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace gh

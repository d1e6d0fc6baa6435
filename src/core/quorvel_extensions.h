// Shortcuts on a scene object's transform (local position and Euler angles), Base64 of texts, and copying a scene
// object under a parent. A transform provides LocalPosition, SetLocalPosition, LocalEulerAngles and
// SetLocalEulerAngles, over a vector with x, y and z.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/quorvel.h"

namespace gh {

class QuorvelExtensions {
 public:
  template <class Transform>
  static void SetLocalX(Transform& t, float fX, bool relative) {
    Place(t, fX, std::nullopt, relative);
  }
  template <class Transform>
  static void SetLocalY(Transform& t, float fY, bool relative) {
    Place(t, std::nullopt, fY, relative);
  }
  template <class Transform>
  static void SetLocalXY(Transform& t, float fX, float fY, bool relative) {
    Place(t, fX, fY, relative);
  }

  // Turns the object half round its vertical axis; true when it now faces the other way.
  template <class Transform>
  static bool FlipHorizontal(Transform& t) {
    auto angles = t.LocalEulerAngles();
    const bool flipped = Flip(angles.y);
    t.SetLocalEulerAngles(angles);
    return flipped;
  }
  template <class Transform>
  static bool FlipVertical(Transform& t) {
    auto angles = t.LocalEulerAngles();
    const bool flipped = Flip(angles.x);
    t.SetLocalEulerAngles(angles);
    return flipped;
  }
  template <class Transform>
  static bool IsFlippedHorizontal(const Transform& t) {
    return t.LocalEulerAngles().y == 180;
  }
  template <class Transform>
  static bool IsFlippedVertical(const Transform& t) {
    return t.LocalEulerAngles().x == 180;
  }

  // Standard Base64, with padding, of the text's UTF-8 bytes.
  static std::string Base64Encode(std::string_view plainText);
  // Throws std::invalid_argument for text that is not Base64.
  static std::string Base64Decode(std::string_view base64EncodedData);

  template <class Scene, class Node>
  static Node& ProperClone(Scene& scene, const Node& original, Node& parent) {
    return Quorvel::ProperClone(scene, original, parent);
  }

 private:
  template <class Transform>
  static void Place(Transform& t, std::optional<float> x, std::optional<float> y, bool relative) {
    auto position = t.LocalPosition();
    if (x) position.x = relative ? position.x + *x : *x;
    if (y) position.y = relative ? position.y + *y : *y;
    t.SetLocalPosition(position);
  }

  template <class Angle>
  static bool Flip(Angle& angle) {
    angle = angle == 180 ? 0 : 180;
    return angle == 180;
  }
};

}  // namespace gh

// A sprite found by atlas and name. An empty one is what a missing name gives; drawing it draws nothing. It stays
// valid as long as the renderer that handed it out, also while the sprite's page is not loaded.
#pragma once

#include <string>

#include "engine/render/atlas_def.h"

namespace gh {

class SpriteRef {
 public:
  SpriteRef() = default;
  SpriteRef(int atlas, const SpriteDef* def) : _atlas(atlas), _def(def) {}

  explicit operator bool() const { return _def != nullptr; }
  int Atlas() const { return _atlas; }
  const SpriteDef* Def() const { return _def; }
  const std::string& Name() const;
  // The size in units; zero for an empty sprite.
  Vec2 Size() const { return _def ? _def->size : Vec2{}; }
  friend bool operator==(const SpriteRef& a, const SpriteRef& b) { return a._def == b._def; }

 private:
  int _atlas = -1;
  const SpriteDef* _def = nullptr;
};

inline const std::string& SpriteRef::Name() const {
  static const std::string kNone;
  return _def ? _def->name : kNone;
}

}  // namespace gh

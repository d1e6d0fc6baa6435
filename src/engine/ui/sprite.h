// A widget that shows one sprite of an atlas: plain, nine-sliced, tiled or partly filled, tinted and mirrored. With
// no size of its own it takes the sprite's (native size).
#pragma once

#include <string>

#include "engine/render/sprite_draw.h"
#include "engine/render/sprite_ref.h"
#include "engine/ui/widget.h"

namespace gh {

class Sprite : public Widget {
 public:
  Sprite() = default;
  Sprite(std::string atlas, std::string name) : atlas_(std::move(atlas)), name_(std::move(name)) {}

  const std::string& atlas() const { return atlas_; }
  const std::string& sprite_name() const { return name_; }
  // Changing the sprite keeps the widget's size unless it follows the sprite's.
  void SetSprite(std::string name);
  void SetSprite(std::string atlas, std::string name);
  // Takes the sprite's own size in units (and its pivot); later sprite changes keep doing so when asked.
  void MakeNativeSize(bool keep_following = false);
  bool HasSprite() const;

  SpriteMode mode = SpriteMode::Simple;
  FillMethod fill = FillMethod::Horizontal;
  float fill_amount = 1;
  bool flip_x = false, flip_y = false;

  void Draw(Renderer& renderer, float group_alpha) const override;
  std::string SpriteName() const override { return name_; }

 private:
  void Follow();
  std::string atlas_ = "ui";
  std::string name_;
  bool native_ = false;
  mutable SpriteRef cached_;
  mutable const Renderer* cached_for_ = nullptr;
  mutable std::string cached_name_;
};

}  // namespace gh

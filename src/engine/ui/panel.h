// A panel groups the widgets below it (down to the next panel): it orders them by depth, may clip them to a
// rectangle and fades them with one alpha. Panels themselves are ordered by their depth. A modal panel covers
// everything drawn before it: what lies below takes no input and reads as covered.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace gh {

class Panel : public Component, public Tweenable {
 public:
  Panel() { AddKind(kPanelKind); }
  int depth() const { return depth_; }
  void SetDepth(int depth) {
    if (depth_ == depth) return;
    depth_ = depth;
    OrderChanged();
  }
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  // Alpha times the alpha of every panel above.
  float GroupAlpha() const;

  bool clips() const { return clips_; }
  // The clip rectangle in the panel node's local units.
  Rect clip() const { return clip_; }
  void SetClip(Rect clip) {
    clip_ = clip;
    clips_ = true;
  }
  void ClearClip() { clips_ = false; }
  // The clip in world units, intersected with the clips of the panels above; the screen when none clips.
  Rect WorldClip(Rect screen) const;

  bool modal() const { return modal_; }
  void SetModal(bool modal) {
    if (modal_ == modal) return;
    modal_ = modal;
    OrderChanged();
  }

  Panel* parent_panel() const;

  bool TweenRead(TweenChannel channel, float* values) const override;
  bool TweenWrite(TweenChannel channel, const float* values) override;

 private:
  int depth_ = 0;
  float alpha_ = 1;
  bool clips_ = false;
  bool modal_ = false;
  Rect clip_;
};

template <>
inline constexpr uint8_t kComponentKindOf<Panel> = kPanelKind;

}  // namespace gh

// The base of everything drawn on screen: a rectangle of a size around a pivot, with a colour, an alpha and a depth
// inside its panel. A widget that takes input is hit-tested top-most first; presses, drags and releases reach it
// through the scene's UiSystem.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace gh {

class Renderer;
class Panel;

// Where a pointer is, for one finger.
struct PointerEvent {
  int finger = 0;
  Vec2 position;  // interface units, world space
  Vec2 delta;     // since the last event of this finger
};

enum class Edge : uint8_t { None, Left, Right, Bottom, Top, Centre };

class Widget : public Component, public Tweenable {
 public:
  Widget();
  ~Widget() override;

  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  // Where the node's origin lies in the rectangle: (0, 0) bottom-left, (0.5, 0.5) centre, (1, 1) top-right.
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  Color colour() const { return colour_; }
  void SetColour(Color colour) { colour_ = colour; }
  float alpha() const { return colour_.a; }
  void SetAlpha(float alpha) { colour_.a = alpha; }
  int depth() const { return depth_; }
  void SetDepth(int depth) {
    if (depth_ == depth) return;
    depth_ = depth;
    OrderChanged();
  }

  // The rectangle in the node's local units, and its four corners' bounding box in world units.
  Rect LocalRect() const;
  Rect WorldBounds() const;
  bool Contains(Vec2 world) const;

  // Input. A widget takes input when it asks for it, is shown and is enabled.
  bool takes_input() const { return takes_input_; }
  void SetTakesInput(bool takes) { takes_input_ = takes; }
  bool enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled) { enabled_ = enabled; }
  virtual void OnPress(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  // inside: released over the widget; cancelled: a scroll view took the drag over, or input was switched off.
  virtual void OnRelease(const PointerEvent&, bool /*inside*/, bool /*cancelled*/) {}
  virtual void OnWheel(float /*amount*/) {}
  virtual void OnTextInput(const std::string& /*text*/) {}
  virtual void OnKey(int /*key*/) {}

  // Drawing; the panel's clip and alpha are applied by the caller.
  virtual void Draw(Renderer& renderer, float group_alpha) const;
  // The text this widget shows, for the driver's look; empty when it shows none.
  virtual std::string VisibleText() const { return {}; }
  // The sprite this widget shows, for the driver's look; empty when it shows none.
  virtual std::string SpriteName() const { return {}; }

  // Keeps the widget at a distance from an edge of its parent widget (or of the screen) when that one changes size.
  void AnchorTo(Edge horizontal, float x_offset, Edge vertical, float y_offset);
  void ApplyAnchor(Rect parent_rect);
  bool anchored() const { return anchor_h_ != Edge::None || anchor_v_ != Edge::None; }

  Panel* panel() const;

  bool TweenRead(TweenChannel channel, float* values) const override;
  bool TweenWrite(TweenChannel channel, const float* values) override;

 protected:
  virtual void OnSizeChanged() {}

 private:
  Vec2 size_{100, 100};
  Vec2 pivot_{0.5f, 0.5f};
  Color colour_;
  int depth_ = 0;
  bool takes_input_ = false;
  bool enabled_ = true;
  Edge anchor_h_ = Edge::None, anchor_v_ = Edge::None;
  Vec2 anchor_offset_;
};

template <>
inline constexpr uint8_t kComponentKindOf<Widget> = kWidgetKind;

}  // namespace gh

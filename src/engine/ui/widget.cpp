/*
 * Gives widgets their geometry, anchoring and tweened values, and panels the alpha and clip they
 * pass down to what is drawn inside them. A widget's rectangle is derived from its size and pivot
 * each time it is asked for, and hit tests, bounds and anchors all start from it. The node's world
 * transform then carries it to the screen. Panels keep only their own alpha and clip, and combine
 * them with those of the panels above on demand, so a change higher up shows at once.
 */
#include "engine/ui/widget.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_system.h"

namespace gh {

Widget::Widget() { AddKind(kWidgetKind); }
Widget::~Widget() = default;

void Widget::SetSize(Vec2 size) {
  if (size_ == size) return;
  size_ = size;
  OnSizeChanged();
}

void Widget::SetPivot(Vec2 pivot) {
  if (pivot_ == pivot) return;
  pivot_ = pivot;
  OnSizeChanged();
}

// The node's origin is the zero point: a 100 x 100 widget with pivot (0.5, 0.5) runs from -50 to
// 50 on both axes.
Rect Widget::LocalRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

Rect Widget::WorldBounds() const {
  Rect local = LocalRect();
  const Affine& world = node().World();
  // All four corners are transformed, since under rotation any of them can be the outermost. A 100
  // x 100 square turned by 45 degrees gets a box about 141 wide.
  Vec2 corners[4] = {world.Apply({local.x, local.y}), world.Apply({local.Right(), local.y}),
                     world.Apply({local.x, local.Top()}), world.Apply({local.Right(), local.Top()})};
  float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
  for (Vec2 c : corners) {
    left = std::min(left, c.x), right = std::max(right, c.x);
    bottom = std::min(bottom, c.y), top = std::max(top, c.y);
  }
  return {left, bottom, right - left, top - bottom};
}

bool Widget::Contains(Vec2 world) const {
  // A widget shrunk to nothing (a window scaled away) covers no point, though its inverse would map every one home.
  const Affine transform = node().World();
  // A zero determinant means the transform has no inverse, so this test must come before Inverse.
  if (transform.a * transform.d - transform.b * transform.c == 0) return false;
  return LocalRect().Contains(transform.Inverse().Apply(world));
}

void Widget::Draw(Renderer&, float) const {}

// Only records the anchor. The node moves when ApplyAnchor runs, which UiSystem::SetScreen does
// for a new screen.
void Widget::AnchorTo(Edge horizontal, float x_offset, Edge vertical, float y_offset) {
  anchor_h_ = horizontal;
  anchor_v_ = vertical;
  anchor_offset_ = {x_offset, y_offset};
}

// Offsets are signed and measured from the parent's edge to the widget's same edge. With a
// parent's right edge at 270, an offset of -20 and a centred widget 100 wide, x becomes 270 - 20 -
// 50 = 200 and the widget ends at 250.
void Widget::ApplyAnchor(Rect parent) {
  Vec2 position = node().position();
  Rect self = LocalRect();
  switch (anchor_h_) {
    case Edge::Left:
      position.x = parent.x + anchor_offset_.x - self.x;
      break;
    case Edge::Right:
      position.x = parent.Right() + anchor_offset_.x - self.Right();
      break;
    case Edge::Centre:
      // Centre places the node's origin, not the middle of the rectangle, so the pivot still
      // shifts what is seen.
      position.x = parent.Centre().x + anchor_offset_.x;
      break;
    // None, or an edge that belongs to the other axis, leaves this coordinate as it was.
    default:
      break;
  }
  switch (anchor_v_) {
    case Edge::Bottom:
      position.y = parent.y + anchor_offset_.y - self.y;
      break;
    case Edge::Top:
      position.y = parent.Top() + anchor_offset_.y - self.Top();
      break;
    case Edge::Centre:
      position.y = parent.Centre().y + anchor_offset_.y;
      break;
    default:
      break;
  }
  node().SetPosition(position);
}

Panel* Widget::panel() const { return node().GetInParents<Panel>(); }

bool Widget::TweenRead(TweenChannel channel, float* v) const {
  switch (channel) {
    case TweenChannel::Colour:
      v[0] = colour_.r, v[1] = colour_.g, v[2] = colour_.b, v[3] = colour_.a;
      return true;
    // Alpha is the fourth part of the colour, so a tween of the colour and one of the alpha write
    // the same value.
    case TweenChannel::Alpha:
      v[0] = colour_.a;
      return true;
    case TweenChannel::Size:
      v[0] = size_.x, v[1] = size_.y;
      return true;
    default:
      return false;
  }
}

bool Widget::TweenWrite(TweenChannel channel, const float* v) {
  switch (channel) {
    case TweenChannel::Colour:
      colour_ = {v[0], v[1], v[2], v[3]};
      return true;
    case TweenChannel::Alpha:
      colour_.a = v[0];
      return true;
    case TweenChannel::Size:
      // Goes through the setter so that OnSizeChanged runs for each new size of the tween.
      SetSize({v[0], v[1]});
      return true;
    default:
      return false;
  }
}

// Alphas multiply up the chain: a panel at 0.5 inside another at 0.5 draws its widgets at 0.25.
float Panel::GroupAlpha() const {
  float alpha = alpha_;
  for (Panel* above = parent_panel(); above; above = above->parent_panel()) alpha *= above->alpha_;
  return alpha;
}

Panel* Panel::parent_panel() const {
  // The search starts at the parent node; starting at its own, the panel could find itself and the
  // loops over the panels above would not end.
  Node* parent = node().parent();
  return parent ? parent->GetInParents<Panel>() : nullptr;
}

Rect Panel::WorldClip(Rect screen) const {
  Rect clip = screen;
  for (const Panel* panel = this; panel; panel = panel->parent_panel()) {
    // A panel that does not clip adds nothing, but the walk goes on, as one further up may.
    if (!panel->clips_) continue;
    const Affine& world = panel->node().World();
    Vec2 a = world.Apply({panel->clip_.x, panel->clip_.y});
    Vec2 b = world.Apply({panel->clip_.Right(), panel->clip_.Top()});
    // Minimum and absolute difference keep the width and height positive when a negative scale
    // swaps the corners.
    Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    clip = clip.Intersect(r);
  }
  return clip;
}

bool Panel::TweenRead(TweenChannel channel, float* v) const {
  if (channel == TweenChannel::Alpha) {
    v[0] = alpha_;
    return true;
  }
  if (channel == TweenChannel::Clip) {
    v[0] = clip_.x, v[1] = clip_.y, v[2] = clip_.width, v[3] = clip_.height;
    return true;
  }
  return false;
}

bool Panel::TweenWrite(TweenChannel channel, const float* v) {
  if (channel == TweenChannel::Alpha) {
    alpha_ = v[0];
    return true;
  }
  if (channel == TweenChannel::Clip) {
    SetClip({v[0], v[1], v[2], v[3]});
    return true;
  }
  return false;
}

}  // namespace gh

/*
 * Moves a content node by a clamped offset and lays out grids of children. Drags, the wheel and
 * the glide in each step all go through SetOffset, which clamps the offset and then places the
 * content. A drag also builds up the velocity that the steps after release use up. The scroll bar
 * is derived from the same offset and extent.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace gh {

namespace {
constexpr float kDeceleration = 4.5f;  // velocity lost per second, as a factor of e
constexpr float kWheelStep = 60;
constexpr float kStopSpeed = 8;
}  // namespace

void ScrollView::Setup() { EnableSteps(); }

float ScrollView::MaxOffset() const {
  float window = axis == Axis::Vertical ? size().y : size().x;
  // Content of 500 in a window of 300 can scroll by 200; content shorter than the window cannot
  // scroll at all.
  return std::max(0.f, extent_ - window);
}

void ScrollView::SetOffset(float offset) {
  offset_ = std::clamp(offset, 0.f, MaxOffset());
  Apply();
}

void ScrollView::Apply() {
  Node* content = content_.get();
  if (!content) return;
  // The content's origin sits at the top (or left) edge of the window; scrolling moves it up (or left).
  Rect window = LocalRect();
  if (axis == Axis::Vertical)
    content->SetPosition({content->position().x, window.Top() + offset_});
  else
    content->SetPosition({window.x - offset_, content->position().y});
}

float ScrollView::ScrollFraction() const {
  float max = MaxOffset();
  return max <= 0 ? 0 : offset_ / max;
}

float ScrollView::VisibleFraction() const {
  float window = axis == Axis::Vertical ? size().y : size().x;
  return extent_ <= window ? 1 : window / extent_;
}

void ScrollView::OnPress(const PointerEvent&) {
  // A touch stops a gliding list at once; dragging starts only with the first drag event.
  velocity_ = 0;
  dragging_ = false;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (frozen_) return;
  dragging_ = true;
  // The offset grows as the content moves up or left, and y points up, so only the horizontal
  // delta changes sign.
  float along = axis == Axis::Vertical ? event.delta.y : -event.delta.x;
  SetOffset(offset_ + along);
  // Velocity follows the recent drag, smoothed, in units per second at 60 frames.
  velocity_ = velocity_ * 0.5f + along * 60 * 0.5f;
}

void ScrollView::OnRelease(const PointerEvent&, bool, bool cancelled) {
  dragging_ = false;
  // An ordinary release keeps the velocity, and the following steps let the list glide on.
  if (cancelled) velocity_ = 0;
}

void ScrollView::OnWheel(float amount) {
  if (frozen_) return;
  velocity_ = 0;
  SetOffset(offset_ - amount * kWheelStep);
}

void ScrollView::Step(float dt) {
  // While dragging, OnDrag moves the list, so the velocity is only gathered, not applied.
  if (dragging_ || velocity_ == 0) return;
  SetOffset(offset_ + velocity_ * dt);
  // The exponential makes the decay independent of the frame rate: after one second about 1% of
  // the speed is left.
  velocity_ *= std::exp(-kDeceleration * dt);
  // Reaching either end also stops the glide, so that moving() turns false.
  if (std::abs(velocity_) < kStopSpeed || offset_ <= 0 || offset_ >= MaxOffset()) velocity_ = 0;
}

void ScrollView::Draw(Renderer& renderer, float group_alpha) const {
  float visible = VisibleFraction();
  if (visible >= 1) return;
  Rect window = LocalRect();
  constexpr float kThickness = 6, kInset = 4;
  Color colour = bar_colour.WithAlpha(bar_colour.a * group_alpha);
  if (axis == Axis::Vertical) {
    float track = window.height - 2 * kInset;
    // The minimum keeps the bar visible for very long content. A track of 292 with half the
    // content showing gives a bar of 146, which leaves 146 for it to travel.
    float length = std::max(24.f, track * visible);
    float top = window.Top() - kInset - (track - length) * ScrollFraction();
    renderer.FillRoundedRect(node().World(), {window.Right() - kInset - kThickness, top - length, kThickness, length},
                             kThickness / 2, colour);
  } else {
    float track = window.width - 2 * kInset;
    float length = std::max(24.f, track * visible);
    float left = window.x + kInset + (track - length) * ScrollFraction();
    renderer.FillRoundedRect(node().World(), {left, window.y + kInset, length, kThickness}, kThickness / 2, colour);
  }
}

float Grid::Reposition() {
  std::vector<Node*> shown;
  for (auto& child : node().children())
    if (child->shown_self() && !child->destroyed()) shown.push_back(child.get());
  // Stable, so children with equal names keep their order under the node.
  if (sort_by_name)
    std::stable_sort(shown.begin(), shown.end(), [](Node* a, Node* b) { return a->name() < b->name(); });
  // Keeps the divisions below from dividing by zero.
  int line = std::max(1, per_line);
  for (size_t i = 0; i < shown.size(); ++i) {
    // With three per line, child 7 gets major 2 and minor 1: third row, second column when the
    // grid runs down.
    int major = static_cast<int>(i) / line, minor = static_cast<int>(i) % line;
    if (direction == Direction::Down)
      shown[i]->SetPosition({minor * cell.x, -major * cell.y});
    else
      shown[i]->SetPosition({major * cell.x, -minor * cell.y});
  }
  // Rounds up, so seven children at three per line take three lines; no children give an extent of
  // 0.
  int lines = (static_cast<int>(shown.size()) + line - 1) / line;
  return lines * (direction == Direction::Down ? cell.y : cell.x);
}

}  // namespace gh

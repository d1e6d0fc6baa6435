// A scrolling list: its content node moves under a clipping panel, by drag with inertia, by the wheel, or from
// code. Rows under it still take taps; a drag past a few units is taken from them.
#pragma once

#include "engine/ui/widget.h"

namespace gh {

class ScrollView : public Widget {
 public:
  enum class Axis : uint8_t { Vertical, Horizontal };

  ScrollView() {
    SetTakesInput(true);
    AddKind(kScrollViewKind);
  }
  void Setup() override;
  void Step(float dt) override;

  Axis axis = Axis::Vertical;
  // The node that moves; its children are the rows. Its extent is set by whoever fills it (a grid does).
  Node* content() const { return content_.get(); }
  void SetContent(Node& content) { content_ = &content; }
  void SetContentExtent(float extent) { extent_ = extent; }
  float content_extent() const { return extent_; }

  // Scroll offset in units from the top (or left); 0 at the start.
  float offset() const { return offset_; }
  void SetOffset(float offset);
  float MaxOffset() const;
  void ResetPosition() { SetOffset(0), velocity_ = 0; }
  // A frozen list ignores drags and the wheel.
  void SetFrozen(bool frozen) { frozen_ = frozen; }
  bool frozen() const { return frozen_; }
  bool moving() const { return velocity_ != 0 || dragging_; }
  // What the scroll bar shows: where the window is (0..1) and how much of the content it shows (0..1).
  float ScrollFraction() const;
  float VisibleFraction() const;

  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event, bool inside, bool cancelled) override;
  void OnWheel(float amount) override;
  // The scroll bar, drawn along the right (or bottom) edge while the content is longer than the window.
  void Draw(Renderer& renderer, float group_alpha) const override;
  Color bar_colour = Color::Rgb(0x2b2140, 0.35f);

 private:
  void Apply();
  Handle<Node> content_;
  float extent_ = 0;
  float offset_ = 0;
  float velocity_ = 0;
  bool dragging_ = false;
  bool frozen_ = false;
};

template <>
inline constexpr uint8_t kComponentKindOf<ScrollView> = kScrollViewKind;

// Places its shown children in rows and columns (hidden ones are skipped), optionally sorted by name.
class Grid : public Component {
 public:
  enum class Direction : uint8_t { Down, Right };
  Direction direction = Direction::Down;
  Vec2 cell{100, 100};
  int per_line = 1;  // cells per row (Down) or per column (Right)
  bool sort_by_name = false;
  // Lays the children out again; returns the extent along the direction.
  float Reposition();
};

}  // namespace gh

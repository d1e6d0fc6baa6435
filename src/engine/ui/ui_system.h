// The scene's widgets as one screen: the visible interface rectangle, the draw order of panels and widgets, and the
// routing of presses, drags, releases, the wheel, keys and typed text to the widget that should have them.
//
// Order: panels by depth, then tree order; inside a panel, widgets by depth, then tree order. Input goes to the
// top-most widget under the finger that takes input; nothing below the top-most modal panel takes any. A press
// always gets its release, also when its widget was hidden or covered meanwhile.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/ui/widget.h"

namespace gh {

class Panel;
class Renderer;
class ScrollView;
class TextEngine;

// The design's interface: 540 x 960 at 9:16; a taller screen keeps the width, a wider one the height, up to 720 wide.
struct ScreenShape {
  static constexpr float kWidth = 540, kHeight = 960, kMaxWidth = 720;
  // The visible interface rectangle (centred on the origin) for a window of that many pixels.
  static Rect VisibleRect(int pixel_width, int pixel_height);
};

class UiSystem : public Component {
 public:
  struct Entry {
    Widget* widget;
    Panel* panel;
    bool covered;
  };

  Rect screen() const { return screen_; }
  void SetScreen(Rect screen);
  // The window's or image's size in pixels, as the device would report its screen; zero until one is known.
  Vec2 pixels() const { return pixels_; }
  void SetPixels(Vec2 pixels) { pixels_ = pixels; }

  // The shown widgets, back to front. Rebuilt on demand when the tree has changed, at most once a frame unless
  // invalidated.
  const std::vector<Entry>& DrawList();
  void Invalidate() { draw_list_valid_ = false; }

  // Input, in interface units.
  void Press(int finger, Vec2 position);
  void Move(int finger, Vec2 position);
  void Release(int finger, Vec2 position);
  void Wheel(Vec2 position, float amount);
  void Back();
  void TypeText(const std::string& text);
  // Switches all input off (presses in flight are released as cancelled) or back on.
  void SetInputEnabled(bool enabled);
  bool input_enabled() const { return input_enabled_; }
  // Where a finger was last seen (for a release given without a place).
  Vec2 FingerPosition(int finger) const { return finger >= 0 && finger < kMaxFingers ? fingers_[finger].last : Vec2{}; }

  // The widget that would take a press there, or null.
  Widget* HitTest(Vec2 position);
  // The widget that has the keyboard (a text input), or null.
  void Focus(Widget* widget) { focus_ = widget; }
  Widget* focus() const { return focus_.get(); }
  bool IsCovered(const Widget& widget);

  // Draws every shown widget back to front, with its panels' clips and alpha.
  void Draw(Renderer& renderer);
  // The text engine labels measure with: the renderer's, once there is one.
  TextEngine* text_engine() const { return text_engine_; }
  void SetTextEngine(TextEngine* engine) { text_engine_ = engine; }

  // Raised by the back key (Escape on a desktop) after the focused widget has seen it.
  Event<> OnBack;
  // Every press that reached a widget, before the widget handles it.
  Event<Widget*> OnAnyPress;
  // Every touch of the screen, wherever it lands and whether input is on or not: a press and a wheel turn. With
  // AnyFingerDown (a finger held, also while it drags a list) this is what the game's idle timer listens to.
  Event<> OnAnyTouch;
  bool AnyFingerDown() const;

  static constexpr float kDragThreshold = 10;
  static constexpr int kMaxFingers = 10;

 private:
  struct Finger {
    Handle<Widget> widget;
    Handle<ScrollView> scroll;
    Vec2 start, last;
    bool dragging_scroll = false;
    bool down = false;
  };
  void Collect(Node& node, size_t panel);
  void CancelFinger(Finger& finger);

  Rect screen_ = Rect::Centered({0, 0}, {ScreenShape::kWidth, ScreenShape::kHeight});
  std::vector<Entry> draw_list_;
  uint64_t draw_list_frame_ = ~0ull;
  uint64_t draw_list_tree_version_ = 0;
  bool draw_list_valid_ = false;
  // The rebuild's scratch, kept to spare its allocations: the panels met (the screen first) and their widgets.
  std::vector<Panel*> panels_;
  std::vector<std::vector<Widget*>> widgets_by_panel_;
  Vec2 pixels_;
  bool screen_set_ = false;  // anchors are applied on the first screen, also the default one
  bool input_enabled_ = true;
  std::array<Finger, kMaxFingers> fingers_;
  Handle<Widget> focus_;
  TextEngine* text_engine_ = nullptr;
};

}  // namespace gh

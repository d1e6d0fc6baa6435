/*
 * Keeps the scene's widgets as one flat list, back to front, and uses that same list both to draw
 * and to decide which widget a finger meets. A press picks its widget and the scroll view around
 * it once; later moves and the release go to what the finger's slot remembers, whatever lies under
 * it by then. The list is gathered from the tree panel by panel, sorted by depth and marked where
 * a modal panel covers it. Within a frame it stays fixed unless invalidated, so input and drawing
 * agree on the order.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/view_mapping.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"

namespace gh {

Rect ScreenShape::VisibleRect(int pixel_width, int pixel_height) {
  // A window without a size yet gets the plain 540 x 960 design rectangle, so the mapping below
  // never sees a zero or negative size.
  if (pixel_width <= 0 || pixel_height <= 0) return Rect::Centered({0, 0}, {kWidth, kHeight});
  return ViewMapping(pixel_width, pixel_height).VisibleUnits();
}

void UiSystem::SetScreen(Rect screen) {
  if (screen_set_ && screen_ == screen) return;
  screen_set_ = true;
  screen_ = screen;
  std::vector<Widget*> widgets;
  scene().root().GetInChildren(widgets);
  // Anchors are kept against the parent widget's rectangle, or against the screen for top-level widgets.
  for (Widget* widget : widgets) {
    if (!widget->anchored()) continue;
    Node* parent = widget->node().parent();
    Widget* container = parent ? parent->GetInParents<Widget>() : nullptr;
    if (container) {
      widget->ApplyAnchor(container->LocalRect());
    } else {
      // With no widget above it, the widget is anchored to the screen. ApplyAnchor works in the
      // parent node's units, so two opposite screen corners are converted into them first.
      Rect local = screen;
      if (parent) {
        Vec2 a = parent->WorldToLocal({screen.x, screen.y}), b = parent->WorldToLocal({screen.Right(), screen.Top()});
        local = {a.x, a.y, b.x - a.x, b.y - a.y};
      }
      widget->ApplyAnchor(local);
    }
  }
  // Anchoring has moved widgets, so the next DrawList call rebuilds, even within the same frame.
  Invalidate();
}

// Walks the tree parent first and files each shown widget under its nearest panel. A hidden node
// ends the walk there, so its whole subtree stays out of the list.
void UiSystem::Collect(Node& node, size_t panel) {
  if (!node.IsShown()) return;
  // The node's own panel is looked for before its widgets are filed, so a widget on the same node
  // as a panel belongs to that panel.
  for (auto& component : node.components())
    if (Panel* own = Node::As<Panel>(component.get())) {
      panel = panels_.size();
      panels_.push_back(own);
      // The lists outlive a rebuild and may already outnumber the panels met so far, so one is
      // added only when the new panel has none.
      if (widgets_by_panel_.size() < panels_.size()) widgets_by_panel_.emplace_back();
      break;
    }
  for (auto& component : node.components())
    if (Widget* widget = Node::As<Widget>(component.get())) widgets_by_panel_[panel].push_back(widget);
  // The panel index is passed by value: a panel found below one child does not leak to its
  // siblings.
  for (auto& child : node.children()) Collect(*child, panel);
}

const std::vector<UiSystem::Entry>& UiSystem::DrawList() {
  // Within a frame the list stays as it was first built, as input and drawing expect; a new frame rebuilds it only
  // when the tree has changed since.
  const uint64_t frame = scene().frame_count(), version = scene().tree_version();
  if (draw_list_valid_ && (draw_list_frame_ == frame || draw_list_tree_version_ == version)) {
    // An unchanged tree renews the list for this frame. A change later in the same frame then
    // waits for the next one, unless Invalidate is called.
    draw_list_frame_ = frame;
    return draw_list_;
  }
  panels_.assign(1, nullptr);  // widgets under no panel belong to the screen itself, drawn first
  for (auto& list : widgets_by_panel_) list.clear();
  if (widgets_by_panel_.empty()) widgets_by_panel_.emplace_back();
  Collect(scene().root(), 0);
  const std::vector<Panel*>& panels = panels_;
  std::vector<std::vector<Widget*>>& widgets = widgets_by_panel_;
  std::vector<size_t> order(panels.size());
  std::iota(order.begin(), order.end(), 0);
  // The screen's own entry at index 0 is left out of the sort, so it stays first even against
  // panels of negative depth. The sort is stable, which keeps tree order among equal depths.
  std::stable_sort(order.begin() + 1, order.end(),
                   [&](size_t a, size_t b) { return panels[a]->depth() < panels[b]->depth(); });
  draw_list_.clear();
  std::optional<size_t> modal_start;
  for (size_t index : order) {
    auto& list = widgets[index];
    std::stable_sort(list.begin(), list.end(), [](Widget* a, Widget* b) { return a->depth() < b->depth(); });
    // Each modal panel overwrites the start of the one before, so the top-most is left after the
    // loop.
    if (panels[index] && panels[index]->modal()) modal_start = draw_list_.size();
    for (Widget* widget : list) draw_list_.push_back({widget, panels[index], false});
  }
  // Everything before the top-most modal panel is covered, except what is drawn inside that panel.
  if (modal_start && *modal_start < draw_list_.size()) {
    Panel* modal = draw_list_[*modal_start].panel;
    for (size_t i = 0; i < *modal_start; ++i) {
      Panel* panel = draw_list_[i].panel;
      draw_list_[i].covered = !(panel && (panel == modal || panel->node().IsDescendantOf(modal->node())));
    }
  }
  draw_list_valid_ = true;
  draw_list_frame_ = frame;
  draw_list_tree_version_ = version;
  return draw_list_;
}

// Relies on the widgets of one panel standing together in the list: the clip changes only where
// the panel does, and each pushed clip is popped before the next one or after the loop.
void UiSystem::Draw(Renderer& renderer) {
  text_engine_ = &renderer.Text();
  Panel* current = nullptr;
  bool clipping = false;
  for (const Entry& entry : DrawList()) {
    if (entry.panel != current) {
      if (clipping) renderer.PopClip();
      current = entry.panel;
      Rect clip = current ? current->WorldClip(screen_) : screen_;
      // A clip equal to the whole screen would cut nothing, so it is not pushed.
      clipping = current && clip != screen_;
      if (clipping) renderer.PushClip(Affine{}, clip);
    }
    float alpha = current ? current->GroupAlpha() : 1.f;
    if (alpha <= 0 || entry.widget->alpha() <= 0) continue;
    entry.widget->Draw(renderer, alpha);
  }
  if (clipping) renderer.PopClip();
}

// A widget that is not in the list, such as a hidden one, counts as not covered; Release therefore
// asks IsShown separately.
bool UiSystem::IsCovered(const Widget& widget) {
  for (auto& entry : DrawList())
    if (entry.widget == &widget) return entry.covered;
  return false;
}

Widget* UiSystem::HitTest(Vec2 position) {
  const auto& list = DrawList();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Widget* widget = it->widget;
    if (it->covered) break;
    // Shown is asked again because the list may date from earlier in the frame, before the widget
    // was hidden.
    if (!widget->takes_input() || !widget->enabled() || !widget->IsShown()) continue;
    // The panel's clip must hold the point too, so a row scrolled out of its list's window takes
    // no press.
    if (widget->Contains(position) && (!it->panel || it->panel->WorldClip(screen_).Contains(position))) return widget;
  }
  return nullptr;
}

void UiSystem::Press(int finger_id, Vec2 position) {
  if (finger_id < 0 || finger_id >= kMaxFingers) return;
  Finger& finger = fingers_[finger_id];
  // A second press of a finger that is still down first ends the earlier one, so presses and
  // releases stay paired.
  if (finger.down) Release(finger_id, position);
  OnAnyTouch.Raise();
  if (!input_enabled_) return;
  Widget* widget = HitTest(position);
  finger = Finger{};
  // The finger counts as down even when it met no widget, which AnyFingerDown depends on.
  finger.down = true;
  finger.start = finger.last = position;
  if (!widget) return;
  finger.widget = widget;
  finger.scroll = widget->node().GetInParents<ScrollView>();
  // Pressing another widget takes the keyboard away from the focused one. A press on empty space
  // has returned above and leaves the focus alone.
  if (focus_.get() != widget) focus_.reset();
  OnAnyPress.Raise(widget);
  // The widget is read back through its handle, since the listeners just raised may have changed
  // the scene.
  if (Widget* target = finger.widget.get()) target->OnPress({finger_id, position, {}});
  if (ScrollView* scroll = finger.scroll.get(); scroll && scroll != finger.widget.get())
    scroll->OnPress({finger_id, position, {}});
}

void UiSystem::Move(int finger_id, Vec2 position) {
  if (finger_id < 0 || finger_id >= kMaxFingers) return;
  Finger& finger = fingers_[finger_id];
  if (!finger.down) return;
  PointerEvent event{finger_id, position, position - finger.last};
  finger.last = position;
  ScrollView* scroll = finger.scroll.get();
  Widget* widget = finger.widget.get();
  // The takeover happens once per press, and not when the pressed widget is the scroll view
  // itself.
  if (scroll && !scroll->frozen() && !finger.dragging_scroll && widget != scroll) {
    Vec2 moved = position - finger.start;
    float along = scroll->axis == ScrollView::Axis::Vertical ? moved.y : moved.x;
    // Only movement along the list's axis counts. In a vertical list a move of (14, -9) stays with
    // the row, while (0, -11) passes the threshold of 10 and goes to the list.
    if (std::abs(along) > kDragThreshold) {
      // The list takes the drag over: the row's press ends without a click.
      finger.dragging_scroll = true;
      if (widget) widget->OnRelease(event, false, true);
      // From here the scroll view is the finger's widget, so it gets this drag event below as well
      // as the later ones.
      finger.widget = scroll;
      widget = scroll;
    }
  }
  if (widget) widget->OnDrag(event);
}

void UiSystem::Release(int finger_id, Vec2 position) {
  if (finger_id < 0 || finger_id >= kMaxFingers) return;
  Finger& finger = fingers_[finger_id];
  if (!finger.down) return;
  // Cleared before the handlers run, so a handler that releases or cancels this finger again finds
  // it already up.
  finger.down = false;
  PointerEvent event{finger_id, position, position - finger.last};
  Widget* widget = finger.widget.get();
  ScrollView* scroll = finger.scroll.get();
  if (widget) {
    // A tap belongs to the widget it went down on: a finger that stayed put still clicks a widget that moved or
    // grew away under it meanwhile, as a window's buttons do while it pops in.
    Vec2 moved = position - finger.start;
    // Ten units on either axis still count as staying put: (10, -4) does, (11, 0) does not and
    // must then end over the widget to click.
    bool still = std::abs(moved.x) <= kDragThreshold && std::abs(moved.y) <= kDragThreshold;
    bool inside = widget->IsShown() && (still || widget->Contains(position)) && !IsCovered(*widget);
    widget->OnRelease(event, inside && !finger.dragging_scroll, false);
  }
  // The scroll view also received the press, so it hears the end of it. After a takeover it is the
  // widget itself and has been told above.
  if (scroll && scroll != widget) scroll->OnRelease(event, false, false);
  finger = Finger{};
}

void UiSystem::CancelFinger(Finger& finger) {
  if (!finger.down) return;
  if (Widget* widget = finger.widget.get()) widget->OnRelease({0, finger.last, {}}, false, true);
  if (ScrollView* scroll = finger.scroll.get(); scroll && scroll != finger.widget.get())
    scroll->OnRelease({0, finger.last, {}}, false, true);
  finger = Finger{};
}

bool UiSystem::AnyFingerDown() const {
  return std::any_of(std::begin(fingers_), std::end(fingers_), [](const Finger& finger) { return finger.down; });
}

void UiSystem::SetInputEnabled(bool enabled) {
  // The flag falls before the fingers are cancelled, so a press made from one of their release
  // handlers reaches no widget.
  input_enabled_ = enabled;
  if (!enabled)
    for (Finger& finger : fingers_) CancelFinger(finger);
}

void UiSystem::Wheel(Vec2 position, float amount) {
  OnAnyTouch.Raise();
  if (!input_enabled_) return;
  Widget* widget = HitTest(position);
  // The wheel goes to the scroll view around the widget under the pointer; over a spot where no
  // widget takes input, nothing scrolls.
  ScrollView* scroll = widget ? widget->node().GetInParents<ScrollView>() : nullptr;
  if (scroll) scroll->OnWheel(amount);
}

void UiSystem::Back() {
  if (!input_enabled_) return;
  if (Widget* focused = focus_.get()) focused->OnKey(27);
  OnBack.Raise();
}

void UiSystem::TypeText(const std::string& text) {
  if (Widget* focused = focus_.get(); focused && focused->IsShown()) focused->OnTextInput(text);
}

}  // namespace gh

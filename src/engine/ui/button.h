// A button: press, release, click and drag, with an enabled state apart from its shown flag, a visible reaction to a
// press, and any number of click listeners. Its look (a sprite and a caption) lives in child widgets.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/event.h"
#include "engine/ui/widget.h"

namespace gh {

class Button : public Widget {
 public:
  Button() { SetTakesInput(true); }

  template <class T>
  Button& OnClick(T& owner, void (T::*method)()) {
    Clicked.Subscribe(owner, [raw = &owner, method](Button&) { (raw->*method)(); });
    return *this;
  }
  template <class T>
  Button& OnClick(T& owner, void (T::*method)(Button&)) {
    Clicked.Subscribe(owner, method);
    return *this;
  }
  Button& OnClick(Object& owner, std::function<void()> callback) {
    Clicked.Subscribe(owner, [callback = std::move(callback)](Button&) { callback(); });
    return *this;
  }

  bool pressed() const { return pressed_; }
  // How much the button shrinks while held (1: not at all).
  void SetPressScale(float scale) { press_scale_ = scale; }
  void SetEnabled(bool enabled) override;

  Event<Button&> Pressed;
  Event<Button&> Released;
  Event<Button&> Clicked;
  Event<Button&, Vec2> Dragged;
  Event<Button&> EnabledChanged;  // so that its look can follow

  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event, bool inside, bool cancelled) override;
  // A click from code, as the driver or a tutorial's forced click makes it.
  void Click();

 private:
  bool pressed_ = false;
  float press_scale_ = 0.94f;
  Vec2 rest_scale_{1, 1};
};

// An area that takes presses and reports them, drawing nothing (the mining area, backdrops that close popups).
class TouchArea : public Widget {
 public:
  TouchArea() { SetTakesInput(true); }
  Event<const PointerEvent&> Pressed;
  Event<const PointerEvent&> Dragged;
  Event<const PointerEvent&, bool> Released;  // inside
  void OnPress(const PointerEvent& event) override { Pressed.Raise(event); }
  void OnDrag(const PointerEvent& event) override { Dragged.Raise(event); }
  void OnRelease(const PointerEvent& event, bool inside, bool cancelled) override {
    Released.Raise(event, inside && !cancelled);
  }
};

// An on/off switch; a click flips it unless it belongs to a group, where it only switches on.
class Toggle : public Button {
 public:
  Toggle();
  bool on() const { return on_; }
  void SetOn(bool on, bool notify = true);
  int group = 0;
  Event<bool> Changed;

 private:
  void Flip();
  bool on_ = false;
};

}  // namespace gh

// A one-line text field: a tap gives it the keyboard, typed text goes in up to its length, backspace takes the last
// character out and Enter submits. It shows its text with a caret while it has the keyboard, and a hint when empty.
#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/ui/label.h"

namespace gh {

class TextInput : public Label {
 public:
  TextInput() { SetTakesInput(true); }

  const std::string& value() const { return value_; }
  void SetValue(std::string value);
  // What shows, greyed, while the field is empty and has no keyboard.
  void SetHint(std::string hint) {
    hint_ = std::move(hint);
    Show();
  }
  size_t max_length = 16;  // characters, not bytes
  bool focused() const;

  Event<const std::string&> Changed;
  Event<const std::string&> Submitted;

  void OnPress(const PointerEvent& event) override;
  void OnTextInput(const std::string& text) override;
  void OnKey(int key) override;
  void Step(float dt) override;
  void Setup() override {
    EnableSteps();
    Show();
  }

 private:
  void Show();
  std::string value_;
  std::string hint_;
  float blink_ = 0;
  bool was_focused_ = false;
};

}  // namespace gh

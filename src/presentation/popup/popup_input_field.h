// The text field of the input popup: it shows what the player types, takes the keyboard when pressed, and rubs out
// with backspace. A prompt shows while it is empty.
#pragma once

#include <string>

#include "engine/ui/label.h"

namespace gh {

class PopupInputField : public Label {
 public:
  PopupInputField();

  const std::string& value() const { return _value; }
  void SetValue(std::string value);
  std::string placeholder;
  size_t maxLength = 24;

  void OnPress(const PointerEvent& event) override;
  void OnTextInput(const std::string& text) override;

 private:
  void Refresh();
  std::string _value;
};

}  // namespace gh

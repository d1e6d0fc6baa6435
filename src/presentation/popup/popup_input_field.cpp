/*
 * Applies typed UTF-8 text to the value one character at a time, in order, then shows the value or
 * the placeholder. The length limit counts characters, not bytes, and control characters are
 * dropped.
 */
#include "presentation/popup/popup_input_field.h"

#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"

namespace gh {

namespace {
// Drops the last whole character of a UTF-8 text.
void PopCharacter(std::string& text) {
  while (!text.empty()) {
    unsigned char last = static_cast<unsigned char>(text.back());
    text.pop_back();
    // A byte of the form 10xxxxxx continues a character, so popping goes on to the lead byte: "é"
    // (C3 A9) loses A9, then C3.
    if ((last & 0xC0) != 0x80) break;
  }
}

size_t CharacterCount(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}
}  // namespace

PopupInputField::PopupInputField() { SetTakesInput(true); }

void PopupInputField::SetValue(std::string value) {
  _value = std::move(value);
  Refresh();
}

void PopupInputField::OnPress(const PointerEvent&) {
  if (UiSystem* ui = node().scene().Find<UiSystem>()) ui->Focus(this);
}

void PopupInputField::OnTextInput(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: C3 shifted right by 5 is 6, so two bytes.
    size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
    std::string character = text.substr(i, length);
    i += length;
    if (character == "\b") {
      PopCharacter(_value);
    } else if (c >= 0x20 && character != "\x7f" && CharacterCount(_value) < maxLength) {
      _value += character;
    }
  }
  Refresh();
}

void PopupInputField::Refresh() { SetText(_value.empty() ? placeholder : _value); }

}  // namespace gh

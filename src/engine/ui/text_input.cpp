/*
 * Edits a UTF-8 value and renders it through the label's text. Focus belongs to the scene's UI
 * system, so it is asked for each time instead of stored; the step compares it with the last known
 * state to notice when it moves elsewhere. Changes to value, focus or caret end in Show.
 */
#include "engine/ui/text_input.h"

#include <utf8.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"

namespace gh {

namespace {

size_t Characters(const std::string& text) {
  // Counts up to the first invalid sequence; a two-byte letter counts as one.
  return utf8::distance(text.begin(), utf8::find_invalid(text.begin(), text.end()));
}

// Removes the last whole character.
void PopCharacter(std::string& text) {
  if (text.empty()) return;
  auto end = text.end();
  // Steps back over continuation bytes to the character's first byte. It checks no bounds, hence
  // the test for empty text.
  utf8::unchecked::prior(end);
  text.erase(end, text.end());
}

}  // namespace

bool TextInput::focused() const {
  UiSystem* ui = node().scene().Find<UiSystem>();
  return ui && ui->focus() == this;
}

void TextInput::SetValue(std::string value) {
  value_ = std::move(value);
  Show();
}

void TextInput::OnPress(const PointerEvent&) {
  if (UiSystem* ui = node().scene().Find<UiSystem>()) ui->Focus(this);
  blink_ = 0;
  Show();
}

void TextInput::OnTextInput(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '\b') {
      PopCharacter(value_);
      ++i;
      Changed.Raise(value_);
    } else if (c == '\n' || c == '\r') {
      ++i;
      Submitted.Raise(value_);
    } else {
      // One whole character of the text, if it is valid and there is room.
      auto start = text.begin() + static_cast<std::ptrdiff_t>(i);
      auto next = start;
      if (utf8::internal::validate_next(next, text.end()) != utf8::internal::UTF8_OK) {
        // Skips a single byte, so reading resumes at the next valid character.
        ++i;
        continue;
      }
      size_t length = static_cast<size_t>(next - start);
      // The cast matters where char is signed: the first byte of a multi-byte character would be
      // negative and fail the comparison.
      if (static_cast<unsigned char>(c) >= 0x20 && Characters(value_) < max_length) {
        value_.append(text, i, length);
        Changed.Raise(value_);
      }
      i += length;
    }
  }
  blink_ = 0;
  Show();
}

void TextInput::OnKey(int key) {
  if (key == 27 && focused()) {
    if (UiSystem* ui = node().scene().Find<UiSystem>()) ui->Focus(nullptr);
    Show();
  }
}

void TextInput::Step(float dt) {
  bool now = focused();
  blink_ += dt;
  // The caret shows for the first half second and hides for the second; a change of focus redraws
  // at once.
  if (now != was_focused_ || (now && blink_ >= 0.5f)) {
    if (blink_ >= 1) blink_ = 0;
    was_focused_ = now;
    Show();
  }
}

void TextInput::Show() {
  bool caret = focused() && blink_ < 0.5f;
  if (value_.empty() && !focused())
    SetText("[9aa0b8]" + hint_);
  else
    SetText(value_ + (caret ? "|" : " "));
}

}  // namespace gh

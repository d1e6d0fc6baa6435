// A widget that shows a text in its box: wrapped, shrunk to fit or clamped, aligned, outlined, with inline colour
// tags. It is laid out again only when its text, style, box or the screen's pixel scale changes.
#pragma once

#include <memory>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"
#include "engine/ui/widget.h"

namespace gh {

class TextEngine;

class Label : public Widget {
 public:
  Label() = default;
  Label(std::string text, TextStyle style) : text_(std::move(text)), style_(style) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const TextStyle& style() const { return style_; }
  void SetStyle(const TextStyle& style);
  TextOverflow overflow() const { return overflow_; }
  void SetOverflow(TextOverflow overflow);
  // A text shorter than the box sits in its middle, or, for a list that grows downwards, at its top.
  bool top_aligned() const { return top_aligned_; }
  void SetTopAligned(bool top) { top_aligned_ = top; }

  // The measured size of the text in units, laid out with the scene's text engine; zero when there is none.
  Vec2 TextSize() const;
  // The text with a line break where it wraps.
  std::string WrappedText() const;

  void Draw(Renderer& renderer, float group_alpha) const override;
  std::string VisibleText() const override { return text_; }

 protected:
  void OnSizeChanged() override { dirty_ = true; }

 private:
  const TextLayout* Layout(TextEngine& engine) const;
  TextEngine* Engine() const;

  std::string text_;
  TextStyle style_;
  TextOverflow overflow_ = TextOverflow::ShrinkToFit;
  bool top_aligned_ = false;
  mutable TextLayout layout_;
  mutable bool dirty_ = true;
  mutable float layout_scale_ = 0;
};

}  // namespace gh

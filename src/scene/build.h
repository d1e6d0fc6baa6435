// Building blocks of every screen: each makes a named node with its widget, placed and styled by the theme.
//
//   Node& card = AddWindow(hud, "Greeter", {.size = {472, 200}});
//   greeter.label = &AddLabel(card, "Line", {.style = theme::kBody});
//   AddButton(card, "GreeterClose", {.at = {0, -60}, .caption = "OK!"}).OnClick(greeter, &Greeter::Click_Close);
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/node.h"
#include "engine/text/text_style.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "scene/theme.h"

namespace gh {

struct PanelSpec {
  int depth = 0;
  bool modal = false;
  bool clip = false;
  Rect clip_rect;
};
Panel& AddPanel(Node& parent, std::string name, const PanelSpec& spec = {});

struct LabelSpec {
  Vec2 at;
  Vec2 size{400, 40};
  std::string text;
  TextStyle style = theme::kBody;
  TextOverflow overflow = TextOverflow::ShrinkToFit;
  Vec2 pivot{0.5f, 0.5f};
  int depth = 10;
};
Label& AddLabel(Node& parent, std::string name, const LabelSpec& spec);

struct SpriteSpec {
  Vec2 at;
  std::string atlas = "ui";
  std::string sprite;
  Vec2 size;  // zero: the sprite's own size
  Color colour = kWhite;
  int depth = 5;
};
Sprite& AddSprite(Node& parent, std::string name, const SpriteSpec& spec);

struct BoxSpec {
  Vec2 at;
  Vec2 size{100, 100};
  Color colour = theme::kCream;
  float radius = theme::kCardRadius;
  float outline = 0;
  Color lip = Color::Rgb(0, 0);
  float lip_height = 0;
  float highlight = 0;
  int depth = 0;
};
Box& AddBox(Node& parent, std::string name, const BoxSpec& spec);

// The blue band behind a window's title, drawn over the window's face (depth 2; the title goes above it).
Box& AddRibbon(Node& parent, std::string name, Vec2 at, Vec2 size);

struct ButtonSpec {
  Vec2 at;
  Vec2 size{200, theme::kButtonHeight};
  std::string caption;
  theme::ButtonColours colours = theme::kGreenButton;
  TextStyle style = theme::kCaption;
  std::string icon;  // a ui sprite drawn on the face, left of the caption (or alone)
  int depth = 20;
};
// The button's node holds the Button; its face is a Box child "Face" and its caption a Label child "Caption".
Button& AddButton(Node& parent, std::string name, const ButtonSpec& spec);
// Repaints a button made by AddButton, as when it turns unaffordable.
void PaintButton(Button& button, const theme::ButtonColours& colours);

struct WindowSpec {
  Vec2 at;
  Vec2 size{472, 300};
  Color colour = theme::kParchment;
  int depth = 100;
  bool dim = true;  // darkens what lies behind
};
// A modal window: a panel of its own above the rest, a dimmed backdrop that takes the taps outside, and a card.
// Returns the card's node; the panel is its parent.
Node& AddWindow(Node& parent, std::string name, const WindowSpec& spec);

}  // namespace gh

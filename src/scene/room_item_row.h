// The row of a room item, as the Upgrades list and the Reinvest rewards show it: the item's picture on its tile, its
// name and small line, and the action button on the right. Each list gives its own card and text colours; the
// reward rows sit on dark cards, where their grey and yellow lines read well.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/text/text_style.h"
#include "scene/theme.h"

namespace gh {

class MenuItemUpgrades;
class Node;

struct RoomItemRowLook {
  Vec2 cell{456, 118};  // the grid's step; the card hangs from the cell's top
  Vec2 size{456, 108};
  Color card = kWhite;
  Color lip = theme::kCardShadow;
  Color tile = Color::Rgb(0xe3f4ff);
  TextStyle name{.weight = FontWeight::Bold, .size = 20, .color = theme::kInk, .align = TextAlign::Left, .maxLines = 2};
  TextStyle line{
      .weight = FontWeight::Bold, .size = 15, .color = theme::kSlate, .align = TextAlign::Left, .maxLines = 2};
  Vec2 nameAt{-118, 20}, nameSize{190, 50};
  Vec2 lineAt{-118, -28}, lineSize{206, 40};
};

// The Upgrades list's rows: white cards.
inline constexpr RoomItemRowLook kUpgradesRowLook{};
// The reward rows: dark cards, a one-line name above a line of up to three.
inline constexpr RoomItemRowLook kRewardRowLook{
    .card = theme::kPlum,
    .lip = theme::kInk,
    .tile = Color::Rgb(0x5d4d85),
    .name = {.weight = FontWeight::Bold, .size = 20, .color = theme::kCream, .align = TextAlign::Left, .maxLines = 1},
    .line = {.weight = FontWeight::Bold,
             .size = 15,
             .color = theme::kCream,
             .align = TextAlign::Left,
             .lineSpacing = 0.95f,
             .maxLines = 3},
    .nameAt = {-118, 28},
    .nameSize = {190, 30},
    .lineAt = {-118, -14},
    .lineSize = {206, 64}};

// One row under the grid, named as given; its button forwards a press to the row's app.
MenuItemUpgrades& BuildRoomItemRow(Node& grid, const std::string& name, const RoomItemRowLook& look);

}  // namespace gh

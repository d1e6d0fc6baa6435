/*
 * Builds the node tree of one room item row and hands its parts to the row's MenuItemUpgrades as
 * pointers, so that component can reach the picture, texts and button. The picture, name and small
 * line get no content here.
 */
#include "scene/room_item_row.h"

#include "economy/upgrades/menu_item_upgrades.h"
#include "scene/build.h"
#include "scene/hud_screen.h"

namespace gh {

MenuItemUpgrades& BuildRoomItemRow(Node& grid, const std::string& name, const RoomItemRowLook& look) {
  Node& row = grid.AddChild(name);
  MenuItemUpgrades& mi = row.Add<MenuItemUpgrades>();
  Node& body = row.AddChild("Body");
  // Puts the card's centre half a cell below the row's origin: with a cell 118 high, y is -59 and
  // a card of 108 runs from -5 to -113.
  body.SetPosition({0, -look.cell.y / 2});
  mi.ButtonParent = &body;
  AddBox(body, "Card",
         {.size = look.size, .colour = look.card, .outline = 0, .lip = look.lip, .lip_height = 6, .depth = 1});
  const float left = -look.size.x / 2;
  Sprite& tile = AddSliced(body, "Tile", "RowIconTile", {left + 56, 2}, {84, 84}, 2);
  tile.SetColour(look.tile);
  mi.Icon = &AddSprite(body, "Icon", {.at = {left + 56, 2}, .size = {72, 72}, .depth = 3});
  mi.Name = &AddLabel(body, "Name",
                      {.at = look.nameAt, .size = look.nameSize, .style = look.name, .pivot = {0, 0.5f}, .depth = 3});
  mi.Version = &AddLabel(
      body, "Version", {.at = look.lineAt, .size = look.lineSize, .style = look.line, .pivot = {0, 0.5f}, .depth = 3});
  Button& button = AddButton(body, name + " Button", {.at = {-left - 76, 0}, .size = {132, 58}, .caption = "SWITCH"});
  mi.ButtonSwitch = &button;
  mi.LabelButton = button.node().Find("Caption")->Get<Label>();
  mi.LabelHB =
      &AddLabel(button.node(), "Price", {.at = {0, 2.5f}, .size = {110, 40}, .style = theme::kCaption, .depth = 22});
  mi.LabelHB->node().SetShown(false);
  // The callback is stored in the row's component, so it tests a handle and does nothing once the
  // button is gone.
  Handle<Button> handle(&button);
  mi.PaintSwitch = [handle](bool green, Color tint) {
    if (!handle) return;
    theme::ButtonColours colours = green ? theme::kGreenButton : theme::kGreyButton;
    // A white tint keeps the theme's face colour; 0.5 halves a channel. Alpha stays 1.
    colours.face = {colours.face.r * tint.r, colours.face.g * tint.g, colours.face.b * tint.b, 1};
    PaintButton(*handle, colours);
  };
  button.OnClick(mi, [&mi] { mi.Clicked(); });
  return mi;
}

}  // namespace gh

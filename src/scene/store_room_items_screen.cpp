/*
 * Builds the store's pets, events and specials pages, and registers the templates from which pets
 * are made. The three pages share one row builder, which they get as a function and which makes a
 * row with two faces, an item body and a group header. A pet template holds no finished node but a
 * function that assembles the pet's poses, touch area and walking component on the node it is
 * given. The upgrades page must already exist when the pages are built, since its node leads to
 * the scene that keeps the templates.
 */
#include "scene/store_room_items_screen.h"

#include <charconv>
#include <string>

#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "economy/upgrades/app_upgrades.h"
#include "economy/upgrades/menu_item_upgrades.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "goals/store/app_store_events.h"
#include "goals/store/app_store_pets.h"
#include "goals/store/app_store_special.h"
#include "presentation/animation/custom_sprite_animation_v2.h"
#include "presentation/atlas_manager.h"
#include "presentation/pet_walk_v2.h"
#include "scene/build.h"
#include "scene/hud_screen.h"
#include "scene/store_screen.h"

namespace gh {

namespace {

constexpr Vec2 kRow{456, 108};

constexpr TextStyle kRowName{
    .weight = FontWeight::Bold, .size = 20, .color = theme::kInk, .align = TextAlign::Left, .maxLines = 2};
constexpr TextStyle kRowLine{
    .weight = FontWeight::Bold, .size = 15, .color = theme::kSlate, .align = TextAlign::Left, .maxLines = 2};
constexpr TextStyle kHeaderName{.weight = FontWeight::Bold,
                                .size = 24,
                                .color = theme::kCream,
                                .outlineColor = theme::kInk,
                                .outlineWidth = 2.5f,
                                .maxLines = 1};
constexpr TextStyle kHeaderInfo{.weight = FontWeight::Bold, .size = 15, .color = theme::kButter, .maxLines = 1};

// Needs a button that has a "Caption" child with a label; neither is checked before it is
// dereferenced.
Label& CaptionOf(Button& button) { return *button.node().Find("Caption")->Get<Label>(); }

// A room-item row of a store page, with a header face for the first row of each group.
MenuItemUpgrades& MakeStoreRow(Node& grid, const std::string& name) {
  Node& row = grid.AddChild(name);
  MenuItemUpgrades& mi = row.Add<MenuItemUpgrades>();
  Node& body = row.AddChild("Body");
  // The row's origin is its top edge, so the body's centre sits half a row lower, at -54. The
  // header below uses the same offset to take the body's place exactly.
  body.SetPosition({0, -kRow.y / 2});
  mi.ButtonParent = &body;
  AddSliced(body, "Card", "ListRow", {}, kRow, 1);
  AddSliced(body, "Tile", "RowIconTile", {-176, 0}, {84, 84}, 2).SetColour(Color::Rgb(0xe3f4ff));
  mi.Icon = &AddSprite(body, "Icon", {.at = {-176, 0}, .size = {72, 72}, .depth = 3});
  mi.Name =
      &AddLabel(body, "Name", {.at = {-124, 18}, .size = {200, 50}, .style = kRowName, .pivot = {0, 0.5f}, .depth = 3});
  mi.Version = &AddLabel(body, "Version",
                         {.at = {-124, -28}, .size = {206, 40}, .style = kRowLine, .pivot = {0, 0.5f}, .depth = 3});
  Button& button = AddButton(body, name + " Button", {.at = {160, -4}, .size = {128, 58}, .caption = "SWITCH"});
  mi.ButtonSwitch = &button;
  mi.LabelButton = &CaptionOf(button);
  mi.LabelHB =
      &AddLabel(button.node(), "Price", {.at = {12, 2.5f}, .size = {80, 40}, .style = theme::kCaption, .depth = 22});
  AddSprite(mi.LabelHB->node(), "Gem", {.at = {-46, 0}, .sprite = "Veriduvi0000", .size = {30, 27}, .depth = 23});
  // A hidden price label means that the row has no Veriduvi price: the lambda below then answers
  // 0, and the button is not greyed.
  mi.LabelHB->node().SetShown(false);
  // The Veriduvi price on show, when the row sells for Veriduvi.
  auto paint = GreyWhenShort(button, [&mi]() -> int64_t {
    const Label* hb = mi.LabelHB.get();
    int64_t price = 0;
    // The price is read back from the label's own text, so the colour follows what the player
    // sees. Text that doesn't begin with a number leaves the price at 0.
    if (hb && hb->node().IsShown()) std::from_chars(hb->text().data(), hb->text().data() + hb->text().size(), price);
    return price;
  });
  // The tint darkens or colours the button's face channel by channel: a tint of 0.5 halves red,
  // green and blue, while alpha stays 1. The result goes through the painter from GreyWhenShort,
  // so a green button still turns grey when the player can't afford the shown price.
  mi.PaintSwitch = [paint](bool green, Color tint) {
    theme::ButtonColours colours = green ? theme::kGreenButton : theme::kGreyButton;
    colours.face = {colours.face.r * tint.r, colours.face.g * tint.g, colours.face.b * tint.b, 1};
    paint(colours);
  };
  button.OnClick(mi, [&mi] { mi.Clicked(); });

  Node& header = row.AddChild("Header");
  header.SetPosition({0, -kRow.y / 2});
  mi.HeaderParent = &header;
  AddBox(header, "Band",
         {.size = {456, 76},
          .colour = theme::kViolet,
          .radius = 18,
          .outline = theme::kOutline,
          .lip = theme::kVioletLip,
          .lip_height = 5,
          .highlight = 0.2f,
          .depth = 1});
  mi.LabelHeader =
      &AddLabel(header, "HeaderName", {.at = {0, 12}, .size = {420, 32}, .style = kHeaderName, .depth = 3});
  mi.LabelHeaderInfo =
      &AddLabel(header, "HeaderInfo", {.at = {0, -18}, .size = {420, 22}, .style = kHeaderInfo, .depth = 3});
  // A row starts as an item; ShowHeader turns it into a header by swapping which of the two faces
  // is shown.
  header.SetShown(false);
  return mi;
}

// Nothing here turns the row back into an item, so a row used as a header keeps that face until
// someone swaps the two nodes again. A missing part is skipped.
void ShowHeader(MenuItemUpgrades& row, const std::string& name, const std::string& info) {
  if (Node* body = row.ButtonParent.get()) body->SetShown(false);
  if (Node* header = row.HeaderParent.get()) header->SetShown(true);
  if (Label* label = row.LabelHeader.get()) label->SetText(name);
  if (Label* label = row.LabelHeaderInfo.get()) label->SetText(info);
}

// ---- The room's pets ----

// A pose: its sprite starts on the first frame of its art, and its animation plays every frame of that name.
PetWalkV2::Renderer AddPose(Node& pet, const std::string& kind, const char* pose, int framesPerSecond, bool loop) {
  Node& node = pet.AddChild(pose);
  Sprite& sprite = node.Add<Sprite>();
  sprite.SetDepth(1);
  sprite.MakeNativeSize(true);
  CustomSpriteAnimationV2& animation = node.Add<CustomSpriteAnimationV2>();
  animation.AtlasType = AtlasType::Pets;
  animation.namePrefix = kind + "_" + pose;
  animation.framesPerSecond = framesPerSecond;
  animation.loop = loop;
  animation.mSprite = &sprite;
  if (AtlasManager* atlases = AtlasManager::Instance()) {
    const std::vector<const SpriteDef*> frames = atlases->GetSpritesByPrefix(AtlasType::Pets, animation.namePrefix);
    if (!frames.empty()) {
      // Picks the smallest name instead of relying on the order of the list. Names compare as
      // text, so "10" sorts before "2" unless the frame numbers are padded with zeros.
      const SpriteDef* first = frames.front();
      for (const SpriteDef* frame : frames)
        if (frame->name < first->name) first = frame;
      atlases->Show(sprite, AtlasType::Pets, first);
    }
  }
  // Poses begin hidden; the walking component has the sprite and animation of each to bring up the
  // one it needs.
  node.SetShown(false);
  return {&sprite, &animation};
}

void BuildPet(Node& pet, PetWalkV2::PetType type) {
  // Its own layer over the play screen, so that the pet hears a tap before the mining area does.
  pet.Add<Panel>().SetDepth(11);
  PetWalkV2& walk = pet.Add<PetWalkV2>();
  walk.petType = type;
  // The north-east spot is at the edge of a 9:16 screen: every pet keeps a step inside it, the widest drawings (the
  // baby dragon reaches 17 units right of where it stands) too.
  walk.OffsetX = -9;
  const std::string name = EnumName(type);
  walk.IdleSouth = AddPose(pet, name, "Idle", 2, true);
  walk.SitSouth = AddPose(pet, name, "Sit", 2, true);
  walk.SitLieSouth = AddPose(pet, name, "Lie", 2, true);
  const bool yoda = type == PetWalkV2::PetType::Yoda;
  // Yoda's walks play once instead of looping; the other kinds loop theirs.
  walk.WalkSouth = AddPose(pet, name, "WalkSouth", 8, !yoda);
  walk.WalkNorth = AddPose(pet, name, "WalkNorth", 8, !yoda);
  // The position in OtherAnims tells the extra poses apart: for MiniTM, Leave is 0 and Return is
  // 1, while Yoda has Float at 0. Other kinds have none, so check the kind before indexing.
  if (type == PetWalkV2::PetType::MiniTM) {
    walk.OtherAnims.push_back(AddPose(pet, name, "Leave", 10, false));
    walk.OtherAnims.push_back(AddPose(pet, name, "Return", 10, false));
  } else if (yoda) {
    walk.OtherAnims.push_back(AddPose(pet, name, "Float", 4, true));
  }
  walk._widget = &pet.Add<Widget>();
  TouchArea& touch = pet.Add<TouchArea>();
  touch.SetSize({40, 40});
  touch.SetDepth(5);
  walk._collider = &touch;
  // The touch callbacks go through a handle and test it, so a touch that arrives when the pet is
  // gone does nothing.
  Handle<PetWalkV2> handle(&walk);
  touch.Pressed.Subscribe(walk, [handle](const PointerEvent& event) {
    if (handle) handle->OnPress(true, event.finger);
  });
  // The press ends first, wherever the finger lifts; it counts as a click only if it lifts inside
  // the touch area.
  touch.Released.Subscribe(walk, [handle](const PointerEvent& event, bool inside) {
    if (!handle) return;
    handle->OnPress(false, event.finger);
    if (inside) handle->OnClick();
  });
  // Mixing in the kind keeps pets with the same RandomSeed from moving in step. The multiplier is
  // odd, so different kinds give different seeds; kind 0 leaves the seed as it is. Without a
  // PanelMain the pet isn't seeded here.
  if (PanelMain* main = PanelMain::InstanceIfAny())
    walk.Seed(main->neighbours().RandomSeed() ^ (uint64_t(type) * 0x9e3779b97f4a7c15ull));
  // Comes last, when the poses, the touch area, the widget and the seed are in place.
  walk.Init();
}

}  // namespace

// The node only serves to reach the scene. Template names follow the enum's entries, so a kind
// named Duruz becomes "RoomItems/PetDuruz V2", and renaming an entry changes the path by which its
// pet is found.
void AddPetTemplates(Node& anyNode) {
  for (const auto& [type, name] : EnumEntries<PetWalkV2::PetType>())
    anyNode.scene().AddTemplate("RoomItems/Pet" + std::string(name) + " V2",
                                [type = type](Node& pet) { BuildPet(pet, type); });
}

void BuildRoomItemStores(const std::function<Node&(GHAppSelection)>& appNode, Node* const* badges) {
  Node& upgradesPage = appNode(GHAppSelection::Upgrades);
  AddPetTemplates(upgradesPage);
  // The upgrades page makes room items through this function. A path without a template gives
  // null, which the caller must expect.
  if (AppUpgrades* upgrades = upgradesPage.Get<AppUpgrades>())
    upgrades->prefabs = [](Node& parent, const std::string& path) -> Node* {
      return parent.scene().HasTemplate(path) ? parent.scene().Instantiate(path, parent) : nullptr;
    };

  // The pets page has no group headers and no empty state, unlike the two pages below, which get
  // ShowHeader and a labelInfo node.
  Node& petsPage = appNode(GHAppSelection::StorePets);
  AppStorePets& pets = petsPage.Add<AppStorePets>();
  pets.gridMenu = &AddStoreListPage(petsPage, pets, GHAppSelection::StorePets, "PETS", theme::kGreen);
  pets.MakeRow = &MakeStoreRow;

  Node& eventsPage = appNode(GHAppSelection::StoreEvents);
  AppStoreEvents& events = eventsPage.Add<AppStoreEvents>();
  events.gridMenu = &AddStoreListPage(eventsPage, events, GHAppSelection::StoreEvents, "EVENTS", theme::kRed);
  events.MakeRow = &MakeStoreRow;
  events.ShowHeader = &ShowHeader;
  events.labelInfo = &AddStoreEmptyState(eventsPage, "EventsInfo", "App-Icon-StoreEvents",
                                         "No event items here yet.\nLook out for seasonal events!");

  Node& specialPage = appNode(GHAppSelection::StoreSpecial);
  AppStoreSpecial& special = specialPage.Add<AppStoreSpecial>();
  special.gridMenu = &AddStoreListPage(specialPage, special, GHAppSelection::StoreSpecial, "SPECIALS", theme::kViolet);
  special.MakeRow = &MakeStoreRow;
  special.ShowHeader = &ShowHeader;
  special.labelInfo = &AddStoreEmptyState(specialPage, "SpecialInfo", "App-Icon-StoreSpecial",
                                          "No special items yet.\nSpecial offers bring exclusive room items!");
  (void)badges;
}

}  // namespace gh

/*
 * Binds one upgrade entry to a list row and paints the row from that entry's state. SetEntry
 * registers the row with AppUpgrades, picks its icon and type, then calls UpdateItem, which can be
 * called again whenever the state changes. UpdateItem works in layers: a header row stops early,
 * other rows get a locked or unlocked look, and unlock items then overwrite part of that look.
 * Since SetEntry already reads storeType and paints, storeType, currentEventID, isUnlockItem and
 * PaintSwitch must be set before it.
 */
#include "economy/upgrades/menu_item_upgrades.h"

#include "core/game_era.h"
#include "core/game_vars.h"
#include "core/my_settings.h"
#include "data/room_items/db_room_upgrades.h"
#include "data/upgrade_entry.h"
#include "economy/upgrades/app_upgrades.h"
#include "engine/base/composite_format.h"
#include "engine/base/enum_names.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/popup_window.h"

namespace gh {

namespace {

constexpr Color kGreyIcon{0.5f, 0.5f, 0.5f, 1};

// A handle that resolves to nothing is skipped, so a row layout may leave out labels it has no use
// for.
void SetText(const Handle<Label>& label, std::string text) {
  if (Label* target = label.get()) target->SetText(std::move(text));
}

void ShowLabel(const Handle<Label>& label, bool shown) {
  if (Label* target = label.get()) target->node().SetShown(shown);
}

const char* RoomItemTypeName(MenuItemUpgrades::RoomItemType type) {
  switch (type) {
    case MenuItemUpgrades::RoomItemType::Room:
      return "Room";
    case MenuItemUpgrades::RoomItemType::Desk:
      return "Desk";
    case MenuItemUpgrades::RoomItemType::Computer:
      return "Computer";
    case MenuItemUpgrades::RoomItemType::Pet:
      return "Pet";
    case MenuItemUpgrades::RoomItemType::PetBed:
      return "PetBed";
    default:
      return "other";
  }
}

// The default number format of a bonus: whole numbers without decimals.
std::string Bonus(float percent) { return Format("{0}", percent); }

}  // namespace

// The word for the item's type in the row's text. PetBed reads "Pet Bed" unless keepPetBed is
// true, which leaves the enum's own spelling; other reads "Room Item".
std::string MenuItemUpgrades::TypeWord(bool keepPetBed) const {
  if (riType == RoomItemType::other) return "Room Item";
  if (riType == RoomItemType::PetBed && !keepPetBed) return "Pet Bed";
  return RoomItemTypeName(riType);
}

void MenuItemUpgrades::SetEntry(UpgradeEntry& _ue) {
  ue = &_ue;
  AppUpgrades* app = AppUpgrades::Instance();
  if (app) {
    // The entry's runtime keeps a list of the rows showing it. Binding the same row to the same
    // entry again must not list it twice, hence the search first.
    auto& rows = app->Runtime(_ue).menuItems;
    if (std::none_of(rows.begin(), rows.end(), [this](const Handle<MenuItemUpgrades>& r) { return r.get() == this; }))
      rows.emplace_back(this);
  }
  if (Sprite* icon = Icon.get()) {
    // The starting-room entry takes its picture from the current era, not from its own icon: era 1
    // gives "Achiev-FirstRoom", era 3 gives "IU_Era3_StartingRoom".
    if (_ue.slot == UpgradeSlot::ResetStart) {
      const int era = AppUpgrades::EraNumber();
      icon->SetSprite("ui", era == 1 ? std::string("Achiev-FirstRoom") : Format("IU_Era{0}_StartingRoom", era));
    } else {
      icon->SetSprite("ui", _ue.icon);
    }
    if (storeType == StoreType::Pet) {
      icon->MakeNativeSize();
      icon->node().SetScale(2);
    }
  }
  bool hidable = false;
  bool known = true;
  // Sorts out which slots the player may empty again. An entry with slot None leaves the runtime's
  // isHidable flag untouched.
  switch (_ue.slot) {
    case UpgradeSlot::Poster:
    case UpgradeSlot::PictureFrame:
    case UpgradeSlot::Bookcase:
    case UpgradeSlot::Lamp:
    case UpgradeSlot::SideDesk:
    case UpgradeSlot::Pet:
    case UpgradeSlot::PetBed:
      hidable = true;
      break;
    case UpgradeSlot::None:
      known = false;
      break;
    default:
      break;
  }
  if (app && known) app->Runtime(_ue).isHidable = hidable;
  // Slots not listed here leave riType as it was. This has to come before UpdateItem, because
  // TypeWord reads riType for the row's text.
  switch (_ue.slot) {
    case UpgradeSlot::DeskChair:
      riType = RoomItemType::Desk;
      break;
    case UpgradeSlot::Computer:
      riType = RoomItemType::Computer;
      break;
    case UpgradeSlot::Pet:
      riType = RoomItemType::Pet;
      break;
    case UpgradeSlot::Room:
      riType = RoomItemType::Room;
      break;
    case UpgradeSlot::PetBed:
      riType = RoomItemType::PetBed;
      break;
    default:
      break;
  }
  UpdateItem();
}

// Repaints the whole row from the entry; does nothing until SetEntry has bound one and while there
// is no AppUpgrades. Later blocks rely on what earlier ones set, so their order matters.
void MenuItemUpgrades::UpdateItem() {
  AppUpgrades* app = AppUpgrades::Instance();
  if (!ue || !app) return;
  // Set afresh on each call. The pet page below puts a colour prefix in front of this text, and
  // without the reset the prefixes would pile up from one repaint to the next.
  SetText(Name, ue->name);
  const bool header = ue->isHeaderItem;
  if (Node* parent = ButtonParent.get()) parent->SetShown(!header);
  if (Node* group = HeaderParent.get()) group->SetShown(header);
  if (header) {
    // A section title of the event and special-offer pages.
    ShowLabel(Version, false);
    ShowLabel(Name, false);
    if (Sprite* icon = Icon.get()) icon->node().SetShown(false);
    SetText(LabelHeader, ue->name);
    SetText(LabelHeaderInfo, storeType == StoreType::SpecialEvent ? "Exclusive Bundle Items"
                             : ue->level == currentEventID        ? "Current Event"
                                                                  : "Prior Event");
    return;
  }
  Sprite* icon = Icon.get();
  Button* button = ButtonSwitch.get();
  const DB_RoomUpgradesRow* row = ue->row;
  // An unlocked item's button is enabled and names what a press would do. An active item reads
  // HIDE if it can be hidden, otherwise ACTIVE with a darker tint.
  if (app->IsUnlocked(*ue)) {
    if (icon) icon->SetColour(kWhite);
    if (button) button->SetEnabled(true);
    ShowLabel(LabelHB, false);
    ShowLabel(LabelButton, true);
    const bool eventPage = storeType == StoreType::Event || storeType == StoreType::SpecialEvent;
    const bool revert = ue->slot == UpgradeSlot::ResetStart;
    SetText(Version, Format("{0}{1}\n", eventPage ? "[AAAAAA]" : "[595959FF]", revert ? "" : TypeWord(false)));
    Color tint = kWhite;
    if (app->IsActive(*ue)) {
      const bool hidable = app->IsHidable(*ue);
      SetText(LabelButton, hidable ? "HIDE" : "ACTIVE");
      if (!hidable) tint = Color::Rgb(0xd2d2d2);
    } else if (app->IsHidden(*ue) || ue->slot == UpgradeSlot::PetBed) {
      SetText(LabelButton, "SHOW");
    } else {
      SetText(LabelButton, "SWITCH");
    }
    if (PaintSwitch) PaintSwitch(true, tint);
  } else {
    // The locked look is the starting point: grey button, disabled, grey icon. The cases below
    // that offer the item for sale must undo each of these.
    SetText(LabelButton, "LOCKED");
    if (PaintSwitch) PaintSwitch(false, kWhite);
    if (button) button->SetEnabled(false);
    if (icon) icon->SetColour(kGreyIcon);
    if (storeType == StoreType::other || storeType == StoreType::Pet) {
      // The format keeps one decimal, so version 2 reads "v.2.0".
      SetText(Version, Format("[034665FF]Unlocks at\nDorOzevo v.{0:0.0}", ue->versionUnlock));
    } else if (storeType == StoreType::Event && ue->level != currentEventID) {
      // A past event's item is sold for Deraravuv; the running event's is won from its boxes.
      ShowLabel(Name, true);
      SetText(Version, "");
      if (icon) icon->SetColour(kWhite);
      ShowLabel(LabelHB, true);
      SetText(LabelHB, Format("{0}", GameVars::HbEventItemCost));
      ShowLabel(LabelButton, false);
      if (PaintSwitch) PaintSwitch(true, kWhite);
      if (button) button->SetEnabled(true);
    } else {
      SetText(Version, Format("[AAAAAA]{0}", row ? row->_Text1 : std::string()));
    }
  }
  // Unlock items keep the button and icon state painted above, and replace the texts with ones
  // about the coin bonus.
  if (!isUnlockItem) return;
  const bool unlocked = app->IsUnlocked(*ue);
  if (storeType == StoreType::Pet) {
    ShowLabel(Name, true);
    SetText(Version, "");
    ShowLabel(LabelHB, false);
    ShowLabel(LabelButton, true);
    if (unlocked) {
      // A pet without a bonus keeps the empty Version text set just before.
      if (ue->unlockBonus != 0) SetText(Version, Format("[cccccc]Received:\n+{0}% Coin Bonus", Bonus(ue->unlockBonus)));
      return;
    }
    const int cost = row ? row->_HbCost : 0;
    // A cost below 1, a missing row or a cost of exactly 5000 means no price is shown. The row
    // then shows the data row's text and returns early, so it keeps the disabled LOCKED button and
    // grey icon from above.
    if (cost < 1 || cost == 5000) {
      if (Label* name = Name.get()) name->SetText("[cccccc]" + name->text());
      SetText(Version, Format("[cccccc]{0}", row ? row->_Text1 : std::string()));
      return;
    }
    // For any other cost, such as 200, the price label takes the place of the button text and the
    // button becomes pressable again.
    if (icon) icon->SetColour(kWhite);
    ShowLabel(LabelHB, true);
    SetText(LabelHB, Format("{0}", cost));
    ShowLabel(LabelButton, false);
    if (PaintSwitch) PaintSwitch(true, kWhite);
    if (button) button->SetEnabled(true);
    SetText(Version, Format("[ffff00]+{0}% Coin Bonus", Bonus(ue->unlockBonus)));
    return;
  }
  // Outside the pet page the name stays hidden until the item is unlocked. A locked desk with a
  // bonus of 5 shows "Desk", a blank line and "+5% Coin Bonus".
  if (unlocked) {
    ShowLabel(Name, true);
    SetText(Version, Format("[cccccc]Received:\n+{0}% Coin Bonus", Bonus(ue->unlockBonus)));
  } else {
    ShowLabel(Name, false);
    SetText(Version, Format("[cccccc]{0}\n\n[ffff00]+{1}% Coin Bonus", TypeWord(true), Bonus(ue->unlockBonus)));
  }
}

void MenuItemUpgrades::Pulse() { StartSequence(PulseCR()); }

Sequence MenuItemUpgrades::PulseCR() {
  Node& target = node();
  // Ends a pulse still in motion and restores full size, so repeated pulses neither fight over the
  // scale nor start from a half-grown row.
  scene().tweens().KillTarget(target);
  target.SetScale(1);
  co_await Seconds(0.1f);
  // Shrinks at once to 85 percent; the elastic ease then springs the row back past full size
  // before it settles at 1.
  target.SetScale({0.85f, 0.85f});
  Tween(target).Scale(1, 1.0f).Ease(Ease::OutElastic);
}

void MenuItemUpgrades::Click_BuyHB() { PopupWindow::ShowDebugNotImplemented(); }

// Turns a locked row into one that can be bought, with its price in place of the button text. Call
// it after UpdateItem, which paints a locked special-event row with a disabled button and would
// undo this. It checks neither storeType nor the event, so the choice of rows is the caller's. A
// missing data row gives a price of 0.
void MenuItemUpgrades::HandlePurchasableSpecialEventItem() {
  AppUpgrades* app = AppUpgrades::Instance();
  if (!ue || !app || app->IsUnlocked(*ue)) return;
  ShowLabel(Name, true);
  SetText(Version, "");
  if (Sprite* icon = Icon.get()) icon->SetColour(kWhite);
  ShowLabel(LabelHB, true);
  SetText(LabelHB, Format("{0}", ue->row ? ue->row->_HbCost : 0));
  ShowLabel(LabelButton, false);
  if (PaintSwitch) PaintSwitch(true, kWhite);
  if (Button* button = ButtonSwitch.get()) button->SetEnabled(true);
}

}  // namespace gh

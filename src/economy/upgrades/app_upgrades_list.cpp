// The room-item list under the software panel: building it for the era, a press on a row, the unlocks that a new
// version brings with their notices, scrolling to a row, the Revert row, and the switches asked from elsewhere.
#include "core/d.h"
#include "core/game_era.h"
#include "core/game_text.h"
#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "data/game_db.h"
#include "data/room_items/db_room_upgrades.h"
#include "economy/upgrades/app_upgrades.h"
#include "economy/upgrades/menu_item_upgrades.h"
#include "engine/base/composite_format.h"
#include "engine/base/enum_names.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "presentation/sound_manager.h"

namespace gh {

// The Revert entry has no state in the controller, so it is answered for here, before the
// controller is asked. With no controller every other entry counts as locked.
bool AppUpgrades::IsUnlocked(const UpgradeEntry& ue) const {
  if (&ue == &_revertEntry) return true;
  PanelMain* main = Main();
  return main && main->RoomItem(ue).isUnlocked;
}
bool AppUpgrades::IsActive(const UpgradeEntry& ue) const {
  PanelMain* main = Main();
  return &ue != &_revertEntry && main && main->RoomItem(ue).isActive;
}
bool AppUpgrades::IsHidden(const UpgradeEntry& ue) const {
  PanelMain* main = Main();
  return &ue != &_revertEntry && main && main->RoomItem(ue).isHidden;
}

// A call that changes nothing returns early, so no row is redrawn. The flag is written before the
// redraw because the rows read it back through the app. Nothing is stored here: a caller that
// wants the change kept must call Save as well.
void AppUpgrades::SetUnlocked(UpgradeEntry& ue, bool value) {
  PanelMain* main = Main();
  if (!main || main->RoomItem(ue).isUnlocked == value) return;
  main->RoomItem(ue).isUnlocked = value;
  UpdateMenuItems(ue);
}
void AppUpgrades::SetActive(UpgradeEntry& ue, bool value) {
  PanelMain* main = Main();
  if (!main || main->RoomItem(ue).isActive == value) return;
  main->RoomItem(ue).isActive = value;
  UpdateMenuItems(ue);
}
void AppUpgrades::SetHidden(UpgradeEntry& ue, bool value) {
  PanelMain* main = Main();
  if (!main || main->RoomItem(ue).isHidden == value) return;
  main->RoomItem(ue).isHidden = value;
  UpdateMenuItems(ue);
}

// The Revert entry and header items are list furniture without a state worth storing, so they
// never reach the settings database.
void AppUpgrades::Save(const UpgradeEntry& ue) {
  if (PanelMain* main = Main(); main && &ue != &_revertEntry && !ue.isHeaderItem) main->SettingsDBSaveUpgrade(ue);
}

// Creates an empty record on first use. Row id -1 is the key kept for the Revert entry. The map
// keeps references valid while other records are added, but OnEraChange clears it, so no reference
// may be held across an era change.
AppUpgrades::ItemRuntime& AppUpgrades::Runtime(const UpgradeEntry& ue) {
  return _runtime[&ue == &_revertEntry ? -1 : ue.rowID];
}

// Looks the record up without creating one, so asking about an item never touched yet adds nothing
// and gives false.
bool AppUpgrades::IsHidable(const UpgradeEntry& ue) const {
  auto it = _runtime.find(&ue == &_revertEntry ? -1 : ue.rowID);
  return it != _runtime.end() && it->second.isHidable;
}

void AppUpgrades::UpdateMenuItems(const UpgradeEntry& ue) {
  auto it = _runtime.find(&ue == &_revertEntry ? -1 : ue.rowID);
  if (it == _runtime.end()) return;
  // A copy: a redraw may bind or drop rows.
  const std::vector<Handle<MenuItemUpgrades>> rows = it->second.menuItems;
  // Rows bound to an entry of a list since rebuilt are left alone: their entry is gone.
  for (const Handle<MenuItemUpgrades>& row : rows)
    if (MenuItemUpgrades* mi = row.get(); mi && mi->ue == &ue) mi->UpdateItem();
}

void AppUpgrades::SetEntry(MenuItemUpgrades& mi, UpgradeEntry& ue) { mi.SetEntry(ue); }

// Rows are appended to menuItems, so the old ones must be destroyed and cleared first, as
// OnEraChange does. Without a grid, a row maker or entries nothing is built.
void AppUpgrades::CreateItemList() {
  Node* grid = gridMenu.get();
  std::vector<UpgradeEntry>* entries = Entries();
  if (!grid || !MakeRow || !entries) return;
  // The entry is reset in place and keeps its address, because the flag methods recognise it by
  // address alone.
  _revertEntry = UpgradeEntry{};
  _revertEntry.slot = UpgradeSlot::ResetStart;
  _revertEntry.name = "Revert to Starting Decor";
  MenuItemUpgrades& revert = MakeRow(*grid, Format("Upgrade_Item {0:d3}", 0));
  revert.AppParent = this;
  menuItems.emplace_back(&revert);
  revert.SetEntry(_revertEntry);
  const int era = AppUpgrades::EraNumber();
  int n = 0;
  for (UpgradeEntry& ue : *entries) {
    // Items with versionUnlock 0 are what the room starts with. They get no row, and the way back
    // to them is the Revert row. Numbering counts only rows really made: Revert is 000, the first
    // item listed is 001.
    if (!ue.row || ue.row->_Era != era || ue.versionUnlock == 0) continue;
    MenuItemUpgrades& row = MakeRow(*grid, Format("Upgrade_Item {0:d3}", ++n));
    row.AppParent = this;
    menuItems.emplace_back(&row);
    row.SetEntry(ue);
  }
  EnsureProperPositions();
  if (Grid* layout = grid->Get<Grid>()) {
    const float extent = layout->Reposition();
    if (gh::ScrollView* view = uiScrollView.get()) view->SetContentExtent(extent);
  }
}

// The order matters. The runtime records go before ReloadRoom, which fills new ones for the new
// era, and the list comes after it, so the rows are bound once InitRoom has settled which items
// are active.
void AppUpgrades::OnEraChange() {
  // The rows and what was kept for the old era's items go first: their entries are gone.
  for (const Handle<MenuItemUpgrades>& row : menuItems)
    if (MenuItemUpgrades* mi = row.get()) mi->node().Destroy();
  menuItems.clear();
  for (auto& [id, runtime] : _runtime)
    if (Node* primary = runtime.goPrimary.get()) primary->Destroy();
  _runtime.clear();
  ReloadRoom(true, false);
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
  CreateItemList();
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
}

// A press has three outcomes: an active item that cannot be hidden ignores it, any other room item
// goes to SwitchItem, which shows it or hides it, and the Revert row asks for confirmation first.
// The unlock notice is cleared in all three cases.
void AppUpgrades::Clicked(Object* item) {
  AppBase::Clicked(item);
  auto* mi = dynamic_cast<MenuItemUpgrades*>(item);
  if (!mi || !mi->ue) return;
  UpgradeEntry& ue = *mi->ue;
  ShowNode(labelUnlockedUpgrade, false);
  if (IsActive(ue) && !IsHidable(ue)) return;
  if (ue.slot != UpgradeSlot::ResetStart) {
    if (SmartPhone* phone = SmartPhone::InstanceIfAny()) phone->PreviewMode();
    SwitchItem(ue, false, true);
    if (PanelMain* main = Main()) main->neighbours().Notify("AchievementSystem.OnSwitchRoomItem", ue.name);
    return;
  }
  PanelMain* main = Main();
  if (!main) return;
  PopupRequest popup{.style = "Phone",
                     .title = "REVERT TO STARTING",
                     .text =
                         "Are you sure you want to change everything back to it's starting look?\n\n"
                         "Note: You will not lose anything you have unlocked.",
                     .icon = mi->Icon ? mi->Icon->sprite_name() : std::string(),
                     .button1 = "NOPE",
                     .button3 = "YES!"};
  // The answer may come after the app is gone, so the callback holds a handle and fetches
  // controller and entries afresh.
  popup.callback = [self = Handle<AppUpgrades>(this)](int button, const std::string&) {
    if (!self || button != 3) return;
    PanelMain* m = self->Main();
    std::vector<UpgradeEntry>* entries = self->Entries();
    if (!m || !entries) return;
    for (UpgradeEntry& ue : *entries) {
      // The state is written directly, which skips the redraw in the setters, hence the explicit
      // UpdateMenuItems. isUnlocked is left as it is. With neither flag set, the reload below
      // finds no chosen item and PickStartItem falls back to the starting one.
      PanelMain::RoomItemState& state = m->RoomItem(ue);
      state.isActive = state.isHidden = false;
      self->UpdateMenuItems(ue);
      self->Save(ue);
    }
    self->ReloadRoom(true, true);
    if (SoundManager* sound = SoundManager::InstanceIfAny()) sound->OnRoomChange();
  };
  main->neighbours().ShowPopup(std::move(popup));
}

// Works through the listed rows, so only items of the era on show can unlock. At version 2.5 an
// item with versionUnlock 2 unlocks and one with 3 waits.
void AppUpgrades::CheckNewUnlocks() {
  PanelMain* main = Main();
  if (!main) return;
  const float version = main->_softwareVersion.Version;
  GameVars* vars = GameVars::InstanceIfAny();
  const std::vector<Handle<MenuItemUpgrades>> rows = menuItems;
  for (const Handle<MenuItemUpgrades>& row : rows) {
    MenuItemUpgrades* mi = row.get();
    if (!mi || !mi->ue) continue;
    UpgradeEntry& ue = *mi->ue;
    if (ue.versionUnlock < 1.0f || ue.versionUnlock > version || IsUnlocked(ue)) continue;
    // Unlocking and saving come before the notice, so an item already reported is skipped on the
    // next call.
    SetUnlocked(ue, true);
    Save(ue);
    Sound("fanfare2");
    // Fast upgrading drops only the notice; the unlock, the save and the fanfare have already
    // happened.
    if (vars && vars->DebugFastUpgrade) continue;
    // Before the first reinvest each unlock gets its own popup. Afterwards one label serves them
    // all, and miLastUnlock ends up at the last row unlocked in list order.
    if (main->_StatReinvests <= 0) {
      PopupRequest popup{.style = "RoomUpgrade",
                         .title = "[X]UNLOCKED UPGRADE",
                         .text = "\n[00FF00]" + ue.name,
                         .icon = ue.icon,
                         .button2 = "GO!"};
      popup.callback = [self = Handle<AppUpgrades>(this), row](int button, const std::string&) {
        if (!self || button != 2) return;
        self->FullView_Close(false);
        self->ScrollToItem(row.get());
        if (MenuItemUpgrades* target = row.get()) target->Pulse();
      };
      main->neighbours().ShowPopup(std::move(popup));
    } else {
      miLastUnlock = mi;
      ShowNode(labelUnlockedUpgrade, true);
    }
  }
}

void AppUpgrades::ScrollToItem(MenuItemUpgrades* mi) {
  gh::ScrollView* view = uiScrollView.get();
  if (!mi || !view) return;
  // Rows hang down from the content's top; the row's top comes to the window's top.
  const float rowTop = -mi->node().position().y;
  // A row at y = -300 asks for offset 300; if MaxOffset is 250 the view stops at 250, so the last
  // rows never scroll past the end.
  view->SetOffset(std::clamp(rowTop, 0.f, view->MaxOffset()));
}

// If the row has been destroyed since, the handle yields null and ScrollToItem does nothing, but
// the label still goes away.
void AppUpgrades::Click_UpgradeUnlocked() {
  ScrollToItem(miLastUnlock.get());
  ShowNode(labelUnlockedUpgrade, false);
}

void AppUpgrades::Click_JumpToTop() {
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
}

// Acts like a press on the row, so an active item that can be hidden is hidden by this call.
void AppUpgrades::ExternalSwitchOld(ExternalItemType type) {
  if (UpgradeEntry* entry = LookupMenuItem(type)) SwitchItem(*entry, false, true);
}

void AppUpgrades::ExternalSwitchEditor(UpgradeEntry& ueNew) {
  GameVars* vars = GameVars::InstanceIfAny();
  if (!vars || !vars->DebugEditorMode) return;
  if (RoomItemSlot* ris = SlotGetCurrent(ueNew.slot); ris && ris->ue == &ueNew) {
    D::Log("Ignoring same item switch: {0}", ueNew.name);
    return;
  }
  // Init mode puts the item in place at once and saves neither it nor the item it replaces.
  SwitchItem(ueNew, true, true);
  if (!ueNew.row) return;
  std::string comment = GameText::InstanceIfAny()
                            ? GameText::InstanceIfAny()->ProcessGameText(ueNew.row->_CharacterComment)
                            : ueNew.row->_CharacterComment;
  if (ueNew.row->_Level == 0) comment += "(Starting Room Item)";
  constexpr const char* kEraNames[] = {"none", "Modern", "Prehistoric", "Futuretopia", "Fantasy"};
  const int eraNumber = ueNew.row->_Era;
  const std::string era = eraNumber >= 0 && eraNumber <= 4 ? kEraNames[eraNumber] : Format("{0}", eraNumber);
  std::string origin = Format("{0} Era", era);
  // The level decides the wording. For era 2, level -1 gives "Prehistoric Era Reinvest", level
  // -500 gives "-500 Event", and level -499 or 3 keeps "Prehistoric Era".
  if (ueNew.row->_Level == -1)
    origin = Format("{0} Era Reinvest", era);
  else if (ueNew.row->_Level < -499)
    origin = Format("{0} Event", ueNew.row->_Level);
  if (!comment.empty()) Say(Format("{0}:\n{1}\n\nComment:\n{2}", origin, ueNew.name, comment));
}

// Only writes to the log. Entries with a level below -499 are listed whatever their era.
void AppUpgrades::CreateSlotItemList(UpgradeSlot slot) {
  std::vector<UpgradeEntry>* entries = Entries();
  if (!entries) return;
  const int era = AppUpgrades::EraNumber();
  for (const UpgradeEntry& ue : *entries)
    if (ue.slot == slot && ((ue.row && ue.row->_Era == era) || ue.level < -499))
      D::Log("CreateSlotItemList: {0}={1}", ue.level, ue.name);
}

}  // namespace gh

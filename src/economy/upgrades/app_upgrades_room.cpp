// The room: its slots and their current items, switching an item in with its pop-out and pop-in, the trigger tables
// by which an item empties or refills other slots, the places parts take beside other items, and building the whole
// room at start-up, after a reinvest, after a revert and after an era change.
#include "core/d.h"
#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "data/game_db.h"
#include "data/room_items/db_room_upgrades.h"
#include "economy/upgrades/app_upgrades.h"
#include "engine/base/enum_names.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "presentation/sound_manager.h"

namespace gh {

namespace {

// InitRoom fills the slots in this order, so an item's triggers can empty a slot built earlier or
// clear a later one before its turn. SwitchSlot ignores an item whose slot is not listed here.
constexpr UpgradeSlot kRoomSlots[] = {UpgradeSlot::Poster,    UpgradeSlot::PictureFrame, UpgradeSlot::Bookcase,
                                      UpgradeSlot::DeskChair, UpgradeSlot::Lamp,         UpgradeSlot::Computer,
                                      UpgradeSlot::SideDesk,  UpgradeSlot::Pet,          UpgradeSlot::Room,
                                      UpgradeSlot::PetBed};

}  // namespace

UpgradeEntry* AppUpgrades::EntryByRow(int rowID) const {
  std::vector<UpgradeEntry>* entries = Entries();
  if (!entries) return nullptr;
  for (UpgradeEntry& ue : *entries)
    if (ue.rowID == rowID) return &ue;
  return nullptr;
}

// The first pass takes the player's own choice and does not look at the era. Hidden counts as a
// choice too; otherwise a slot the player had hidden would come back with the starting item. The
// second pass wants level 0 or higher, which leaves out the negative levels. Null means the slot
// starts empty.
UpgradeEntry* AppUpgrades::PickStartItem(std::vector<UpgradeEntry>& entries, UpgradeSlot slot, int era,
                                         const IsSet& activeOrHidden) {
  for (UpgradeEntry& ue : entries)
    if (ue.slot == slot && activeOrHidden(ue)) return &ue;
  for (UpgradeEntry& ue : entries)
    if (ue.slot == slot && ue.row && ue.row->_Era == era && ue.versionUnlock == 0 && ue.level >= 0) return &ue;
  return nullptr;
}

// The last match wins, so the result is the highest tier only while the entries stand in rising
// level order. With levels 1, 2 and 3 and the third still locked, level 2 is returned. Level 0,
// the starting item, never qualifies.
UpgradeEntry* AppUpgrades::PickBestUnlocked(std::vector<UpgradeEntry>& entries, UpgradeSlot slot,
                                            const UpgradeEntry* skip, const IsSet& unlocked) {
  UpgradeEntry* best = nullptr;
  for (UpgradeEntry& ue : entries)
    if (&ue != skip && ue.slot == slot && ue.level > 0 && unlocked(ue)) best = &ue;
  return best;
}

// Suppose a part has adjusts for items 12 and 30, in that order. With both in the room it stands
// at the place given for 30, and hit is called for each of them. With neither it stays at its own
// place.
Vec2 AppUpgrades::AdjustedPosition(const RoomItemBuilder::Child& child, const std::vector<int>& currentRowIDs,
                                   const std::function<void(const RoomItemBuilder::Adjust&)>& hit) {
  Vec2 at = child.at;
  for (const RoomItemBuilder::Adjust& adjust : child.adjust)
    if (std::find(currentRowIDs.begin(), currentRowIDs.end(), adjust.triggerID) != currentRowIDs.end()) {
      at = adjust.at;
      if (hit) hit(adjust);
    }
  return at;
}

RoomItemSlot* AppUpgrades::SlotGetCurrent(UpgradeSlot slot) {
  for (RoomItemSlot& ris : _lUpgradeSlots)
    if (ris.slotType == slot) return &ris;
  return nullptr;
}

UpgradeEntry* AppUpgrades::LookupMenuItem(ExternalItemType type) {
  UpgradeEntry* entry = type == ExternalItemType::cat ? EntryByRow(62) : nullptr;
  if (!entry)
    D::LogW(std::string("AppUpgrades: LookupMenuItem: Could not find type: ") +
            (type == ExternalItemType::cat ? "cat" : "none"));
  return entry;
}

// The trigger tables stay in the record; only the objects and the parts that point into them are
// dropped.
void AppUpgrades::DestroyObjects(UpgradeEntry& ue) {
  ItemRuntime& runtime = Runtime(ue);
  if (Node* primary = runtime.goPrimary.get()) primary->Destroy();
  runtime.goPrimary = nullptr;
  runtime.lChildren.clear();
}

// A live call on an active, hidable item hides it. Any other call builds the item's objects, lets
// the items already in the room react, and only then hands over to SwitchSlot, which updates slot
// and flags. Triggers can call back into this method for other slots.
void AppUpgrades::SwitchItem(UpgradeEntry& ue, bool bInitMode, bool showSpeech) {
  // Hiding leaves the item in its slot and saves the hidden flag. The next press finds it
  // inactive, builds it again and, as the slot has no other item to remove, pops it straight in.
  if (!bInitMode && IsActive(ue) && IsHidable(ue)) {
    SetActive(ue, false);
    SetHidden(ue, true);
    Save(ue);
    PopOutInItem(ue, nullptr, showSpeech);
    return;
  }
  Node* parent = RoomItemsParent.get();
  if (!parent || !ue.row) return;
  // An item built again replaces its own objects, so none of them is left behind in the room.
  DestroyObjects(ue);
  RoomItemBuilder::Built built = RoomItemBuilder::Build(
      *parent, ue.name, ue.slot, ue.row->_Data,
      [this, &ue](const RoomItemBuilder::Triggers& triggers) { CheckTriggers(triggers, ue); }, prefabs);
  // Without a primary object the switch ends before the item is put into its slot.
  if (!built.primary) return;
  ItemRuntime& runtime = Runtime(ue);
  runtime.goPrimary = built.primary;
  runtime.lChildren = std::move(built.children);
  // A computer without a coin position of its own gets the default one, so the previous computer's
  // position never lingers.
  if (ue.slot == UpgradeSlot::Computer) CheckCoinSpawnPos(built.coinSpawn);
  // This runs before SwitchSlot, while the slots still hold the items that were there. A reaction
  // can switch other slots in turn, so each slot's item is read afresh by index.
  for (size_t i = 0; i < _lUpgradeSlots.size(); ++i) {
    UpgradeEntry* current = _lUpgradeSlots[i].ue;
    if (current && Runtime(*current).htGlobalOnEnable) HandleGlobalOnEnable(ue.slot, _lUpgradeSlots[i]);
  }
  SwitchSlot(ue, bInitMode, showSpeech);
  // In init mode other slots may still be waiting for their items, so placing the parts is left to
  // the caller; ReloadRoom does it once at the end.
  if (!bInitMode) EnsureProperPositions();
}

// The onEnable table is applied right away. The other two are only kept: onDisable until
// SwitchSlot replaces this item, globalOnEnable until some item is switched in. A table the
// triggers lack leaves the stored one in place.
void AppUpgrades::CheckTriggers(const RoomItemBuilder::Triggers& triggers, UpgradeEntry& ue) {
  if (triggers.onEnable)
    for (const auto& [key, value] : *triggers.onEnable) HandleOnEnable(key, value);
  ItemRuntime& runtime = Runtime(ue);
  if (triggers.onDisable) runtime.htOnDisable = triggers.onDisable;
  if (triggers.globalOnEnable) runtime.htGlobalOnEnable = triggers.globalOnEnable;
}

void AppUpgrades::CheckCoinSpawnPos(std::optional<Vec2> spawn) {
  if (PanelMain* main = Main()) main->_CoinSpawnPoint = spawn.value_or(RoomItemBuilder::kDefaultCoinSpawn);
}

// Makes ueNew the slot's only active item and then shows it, either at once or after the old item
// has popped out.
void AppUpgrades::SwitchSlot(UpgradeEntry& ueNew, bool bInitMode, bool showSpeech) {
  RoomItemSlot* ris = SlotGetCurrent(ueNew.slot);
  if (!ris) return;
  // Null both for an empty slot and when the item returns to its own slot, for example after being
  // hidden. There is then nothing to pop out.
  UpgradeEntry* ueOld = ris->ue != &ueNew ? ris->ue : nullptr;
  if (ueOld) {
    SetActive(*ueOld, false);
    SetHidden(*ueOld, false);
    if (!bInitMode) Save(*ueOld);
  }
  // Keeps the rule of one item per slot: a second entry with a flag set could be picked by
  // PickStartItem at the next start in place of the player's choice.
  if (std::vector<UpgradeEntry>* entries = Entries())
    for (UpgradeEntry& other : *entries) {
      if (&other == &ueNew || &other == ueOld || other.slot != ueNew.slot) continue;
      if (!IsActive(other) && !IsHidden(other)) continue;
      D::LogW("Turning off item that should have been off already: {0}", other.name);
      SetActive(other, false);
      SetHidden(other, false);
      Save(other);
    }
  // Slot and flags are settled before any trigger or tween runs, because nested switches and the
  // end of a pop-out both read them to learn what belongs here.
  ris->ue = &ueNew;
  SetActive(ueNew, true);
  SetHidden(ueNew, false);
  PanelMain* main = Main();
  if (main) main->OnSlotSwitched(ueNew);
  SoundManager* sound = SoundManager::InstanceIfAny();
  if (ueNew.slot == UpgradeSlot::Room && sound) sound->SetCurrentRoom(ueNew.roomNum);
  // While the room is being built the item appears at full size, with no pop, sound, speech or
  // save.
  if (bInitMode) {
    if (Node* primary = Runtime(ueNew).goPrimary.get()) {
      primary->SetScale(1);
      primary->SetShown(true);
    }
    GameVars* vars = GameVars::InstanceIfAny();
    if (vars && vars->DebugEditorMode && ueOld) DestroyObjects(*ueOld);
    return;
  }
  if (ueNew.slot == UpgradeSlot::Room && sound) sound->OnRoomChange();
  Save(ueNew);
  // An old item without an object, such as a hidden one, has nothing to pop out, so the new one
  // comes in immediately.
  if (!ueOld || !Runtime(*ueOld).goPrimary) {
    PopInItem(ueNew, false, showSpeech);
    return;
  }
  // Refills slots for the departing item: with "Lamp" set to "on", the lamp slot gets its best
  // unlocked item unless it already has an active one. The table is copied because the nested
  // switches may rewrite runtime records.
  if (const std::optional<RoomItemBuilder::TriggerTable> onDisable = Runtime(*ueOld).htOnDisable)
    for (const auto& [key, value] : *onDisable) HandleOnDisable(key, value);
  PopOutInItem(*ueOld, &ueNew, showSpeech);
}

void AppUpgrades::PopInItem(UpgradeEntry& ueNew, bool, bool showSpeech) {
  Node* primary = Runtime(ueNew).goPrimary.get();
  if (!primary) return;
  // Scaled to nothing before it is shown, so it does not flash up at full size ahead of the tween.
  primary->SetScale(0);
  primary->SetShown(true);
  if (ueNew.slot != UpgradeSlot::Room) Sound("POPMouth1");
  PanelMain* main = Main();
  if (main) main->neighbours().Notify("EmailRewards.SpawnQueueShare", "3");
  if (showSpeech && ueNew.row) Say(ueNew.row->_CharacterComment);
  Tween(*primary).Scale(1, fPopInOutDuration).Ease(Ease::OutElastic);
}

void AppUpgrades::PopOutInItem(UpgradeEntry& ueOld, UpgradeEntry* ueNew, bool showSpeech) {
  ItemRuntime& runtime = Runtime(ueOld);
  Node* leaving = runtime.goPrimary.get();
  if (!leaving) {
    D::LogW("PopOutInItem ueOld == null");
    return;
  }
  if (ueOld.slot == UpgradeSlot::Room && ueNew) Sound("switchLocations");
  // The pop-out owns the leaving object from now on: a later switch or rebuild of the slot never meets it, and its
  // successor comes in only while that is still the slot's item in this room.
  runtime.goPrimary = nullptr;
  runtime.lChildren.clear();
  // A pop-in still running on this object would go on driving its scale against the pop-out.
  scene().tweens().KillTarget(*leaving);
  // The callback gets plain values, not the entries, since those may be gone after an era change.
  // The separate flag tells "no successor" from any row id.
  const UpgradeSlot slot = ueOld.slot;
  const int successor = ueNew ? ueNew->rowID : 0;
  const bool hasSuccessor = ueNew != nullptr;
  // If the player switches from A to B and then to C before A has gone, A's callback finds C in
  // the slot instead of B and shows nothing; B's own pop-out brings in C. If the room is rebuilt
  // meanwhile, the generation differs and the callback only destroys its object.
  Tween(*leaving)
      .Scale(0, fPopInOutDuration)
      .Ease(Ease::InElastic)
      .OnComplete([self = Handle<AppUpgrades>(this), object = Handle<Node>(leaving), generation = _roomGeneration, slot,
                   successor, hasSuccessor, showSpeech] {
        if (Node* gone = object.get()) gone->Destroy();
        if (!self || generation != self->_roomGeneration) return;
        if (!hasSuccessor) {
          if (slot != UpgradeSlot::Room) self->Sound("POPMouth2");
          return;
        }
        RoomItemSlot* ris = self->SlotGetCurrent(slot);
        UpgradeEntry* next = ris ? ris->ue : nullptr;
        // The active check keeps out a successor that was hidden again during the wait.
        if (next && next->rowID == successor && self->IsActive(*next)) self->PopInItem(*next, false, showSpeech);
      });
}

// Unlike hiding, this empties the slot: both flags are cleared and saved. The slot loses its item
// before the pop-out starts. Keys that name no slot and values other than "off" are ignored.
void AppUpgrades::HandleOnEnable(const std::string& key, const std::string& value) {
  if (value != "off") return;
  std::optional<UpgradeSlot> slot = EnumParse<UpgradeSlot>(key);
  RoomItemSlot* ris = slot ? SlotGetCurrent(*slot) : nullptr;
  if (!ris || !ris->ue) return;
  UpgradeEntry& item = *ris->ue;
  D::Log("HandleOnEnable Current {0}", item.name);
  SetActive(item, false);
  SetHidden(item, false);
  ris->ue = nullptr;
  Save(item);
  // With the computer gone, coins go back to the default spawn point.
  if (*slot == UpgradeSlot::Computer) CheckCoinSpawnPos(std::nullopt);
  if (Runtime(item).goPrimary) PopOutInItem(item, nullptr, true);
}

void AppUpgrades::HandleOnDisable(const std::string& key, const std::string& value) {
  std::optional<UpgradeSlot> slot = EnumParse<UpgradeSlot>(key);
  D::Log("HandleOnDisable Slot {0} ({1} = {2})", slot ? EnumName(*slot) : key, key, value);
  if (value != "on" || !slot) return;
  RoomItemSlot* ris = SlotGetCurrent(*slot);
  // A slot whose item is hidden counts as empty here and is refilled. If nothing suitable is
  // unlocked it stays as it is.
  if (!ris || !ris->ue || !IsActive(*ris->ue)) TurnOnBestUnlockedSlot(*slot, nullptr);
}

// Lets an item already in the room give way when another slot gets a new item. For instance, a
// desk whose table maps SideDesk to "bestOtherDesk" is replaced by the best other desk as soon as
// a side desk is switched in.
void AppUpgrades::HandleGlobalOnEnable(UpgradeSlot slotEnabled, RoomItemSlot& ris) {
  UpgradeEntry* owner = ris.ue;
  if (!owner) return;
  const std::optional<RoomItemBuilder::TriggerTable> table = Runtime(*owner).htGlobalOnEnable;
  if (!table) return;
  for (const auto& [key, value] : *table) {
    if (EnumParse<UpgradeSlot>(key) != slotEnabled || value != "bestOtherDesk") continue;
    D::Log("Slot {0} Triggered GlobalOnEnable for {1}", EnumName(slotEnabled), owner->name);
    // The owner's onDisable table must go first. The switch below would otherwise apply it as the
    // owner leaves, and it could refill the very slot that is now receiving its new item.
    Runtime(*owner).htOnDisable.reset();
    TurnOnBestUnlockedSlot(UpgradeSlot::DeskChair, owner);
  }
}

// The switch is a live one, animated and saved, even when a trigger leads here while InitRoom is
// still building the room.
void AppUpgrades::TurnOnBestUnlockedSlot(UpgradeSlot slot, const UpgradeEntry* ueSkip) {
  D::Log("TurnOnBestUnlockedSlot {0} Skip {1}", EnumName(slot), ueSkip ? ueSkip->name : std::string());
  std::vector<UpgradeEntry>* entries = Entries();
  if (!entries) return;
  if (UpgradeEntry* best =
          PickBestUnlocked(*entries, slot, ueSkip, [this](const UpgradeEntry& ue) { return IsUnlocked(ue); }))
    SwitchItem(*best, false, true);
}

// First collects the items of all slots, then places the parts, so the order of the slots does not
// matter. Each place is worked out from the part's own position, not its present one, so a part
// moves back once the item that displaced it leaves. A hidden item still holds its slot and
// therefore still counts.
void AppUpgrades::EnsureProperPositions() {
  std::vector<int> current;
  for (const RoomItemSlot& ris : _lUpgradeSlots)
    if (ris.ue) current.push_back(ris.ue->rowID);
  for (const RoomItemSlot& ris : _lUpgradeSlots) {
    if (!ris.ue) continue;
    for (const RoomItemBuilder::Child& child : Runtime(*ris.ue).lChildren) {
      Node* go = child.go.get();
      if (!go || child.adjust.empty()) continue;
      const Vec2 at = AdjustedPosition(child, current, [&](const RoomItemBuilder::Adjust& adjust) {
        const UpgradeEntry* by = EntryByRow(adjust.triggerID);
        D::Log("AdjustItem {0} TriggerID: {1} hit on {2} Moving To {3}, {4}", ris.ue->name, adjust.triggerID,
               by ? by->name : std::string(), adjust.at.x, adjust.at.y);
      });
      D::Log("AdjustItem {0} Setting To {1}, {2}", ris.ue->name, at.x, at.y);
      go->SetPosition(at * RoomItemBuilder::kRoomUnit);
    }
  }
}

UpgradeEntry* AppUpgrades::InitActiveSlot(UpgradeSlot slotType, bool) {
  std::vector<UpgradeEntry>* entries = Entries();
  if (!entries) return nullptr;
  return PickStartItem(*entries, slotType, AppUpgrades::EraNumber(),
                       [this](const UpgradeEntry& ue) { return IsActive(ue) || IsHidden(ue); });
}

void AppUpgrades::InitRoom() {
  // Raised before anything is built, so a pop-out from the previous room can no longer bring its
  // successor into this one.
  ++_roomGeneration;
  _lUpgradeSlots.clear();
  // All slots get their items before the first switch, so triggers find every slot in place,
  // whichever item fires them.
  for (UpgradeSlot slot : kRoomSlots) _lUpgradeSlots.push_back({.slotType = slot, .ue = InitActiveSlot(slot, false)});
  for (size_t i = 0; i < _lUpgradeSlots.size(); ++i) {
    // Read at each turn, since an earlier item may have emptied this slot. A hidden item keeps the
    // slot but is not built.
    UpgradeEntry* item = _lUpgradeSlots[i].ue;
    if (item && !IsHidden(*item)) SwitchItem(*item, true, true);
  }
}

void AppUpgrades::ReloadRoom(bool bEnsurePos, bool bPlaySound) {
  // Everything under the room goes, also what is still popping out.
  if (Node* parent = RoomItemsParent.get())
    for (const auto& child : parent->children()) child->Destroy();
  // Only the pointers to destroyed objects are dropped. The records stay, so the list rows remain
  // bound to their items through a revert.
  for (auto& [row, runtime] : _runtime) {
    runtime.goPrimary = nullptr;
    runtime.lChildren.clear();
  }
  InitRoom();
  if (bEnsurePos) EnsureProperPositions();
  if (bPlaySound) Sound("switchLocations");
}

// Hidden items and those popping out have no primary object in their record and are left out. One
// still waiting for its pop-in is included. The lookup adds no records.
std::vector<AppUpgrades::BuiltItem> AppUpgrades::BuiltItems() {
  std::vector<BuiltItem> built;
  if (std::vector<UpgradeEntry>* entries = Entries())
    for (const UpgradeEntry& ue : *entries)
      if (auto it = _runtime.find(ue.rowID); it != _runtime.end() && it->second.goPrimary)
        built.push_back({it->second.goPrimary, ue.slot});
  return built;
}

}  // namespace gh

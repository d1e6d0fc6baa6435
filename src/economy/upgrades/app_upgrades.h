// The Upgrades phone app. Its top panel sells the next version of the DorOzevo mining software, which raises what a
// tap earns and unlocks room items; below it the list of the era's room items lets the player switch each into its
// slot, hide it or show it again, or revert the room to its starting look. The same object builds the player's room:
// the slots with their current items, the pop-out and pop-in of a switch, the trigger tables by which one item
// empties or refills other slots, and the places parts move to beside other items.
//
// The flags of a room item (unlocked, active, hidden) are the controller's (PanelMain::RoomItem); the objects built
// for an item and the rows bound to it are kept here, by the item's row id, for the era being played.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/app_base.h"
#include "data/software_entry.h"
#include "data/upgrade_entry.h"
#include "economy/room/room_item_builder.h"
#include "economy/room/room_item_slot.h"
#include "engine/scene/handle.h"

namespace gh {

class Button;
class Label;
class MenuItemUpgrades;
class PanelMain;
class Sprite;

class AppUpgrades : public AppBase {
 public:
  enum class ExternalItemType : int { none = 0, cat = 1 };

  // What the app keeps of one room item besides its flags.
  struct ItemRuntime {
    Handle<Node> goPrimary;
    std::vector<RoomItemBuilder::Child> lChildren;
    std::optional<RoomItemBuilder::TriggerTable> htOnDisable, htGlobalOnEnable;
    std::vector<Handle<MenuItemUpgrades>> menuItems;
    bool isHidable = false;
  };

  static AppUpgrades* Instance();
  // The era being played as design tables number it (Modern when none is saved yet).
  static int EraNumber();

  // ---- Set by the screen ----
  // Makes one list row under the grid, named as given; the screen owns its look.
  std::function<MenuItemUpgrades&(Node& grid, const std::string& name)> MakeRow;
  Handle<Node> gridMenu;
  Handle<Node> goBMPriceParent;
  Handle<Node> goBMMaxed;  // in the price's place once the last version is bought
  Handle<Label> labelBMName, labelBMPrice, labelBMValue, labelBMEarning, labelBMUpgradeButton, labelAutoMiner;
  Handle<Node> goUpgradeButton, goAutoMinerButton;
  Handle<Button> upgradeButton;
  Handle<Node> FullView;
  Handle<Node> FullViewBG;
  Handle<Label> labelFVTitle, labelFVLevel, labelFVLevelCost, labelFVButtonUpgrade, labelColumn1;
  Handle<Node> labelUnlockedUpgrade;
  Handle<Node> goFVButtonUpgrade, sprButtonHelp, sprCoinPrice;
  Handle<Node> RoomItemsParent;
  RoomItemBuilder::Prefabs prefabs;  // the room's templates (pets); none by default
  // Where the buy buttons sit on the panel: the layout's points, in panel units per unit of the positions below.
  float panelUnit = 1;

  // ---- State ----
  bool isFullViewVisible = false;
  std::vector<Handle<MenuItemUpgrades>> menuItems;
  std::vector<RoomItemSlot> _lUpgradeSlots;
  float updateTimer = 0;
  bool isOpen = false;
  Handle<MenuItemUpgrades> miLastUnlock;
  // One pop-in or pop-out; a developer test shortens it.
  float fPopInOutDuration = 1.0f;

  // ---- The app ----
  void Setup() override;
  void Init() override;
  void OnShown() override;
  void OnHidden() override;
  void Step(float dt) override;
  void Clicked(Object* item) override;

  // ---- The software panel ----
  void UpdateSoftwareDisplay();
  void Click_Dorozevo_Upgrade();
  void Click_AutoMiner();
  void FullView_Show();
  void FullView_Close(bool animate);
  void Click_FullView_Back() { FullView_Close(true); }
  // Takes the back key while the full view shows; true when it did.
  bool OnDeviceBackButtonPressed();
  void Click_HelpMain();
  // The version after the current one, or null at the top of the ladder.
  const SoftwareEntry* NextVersion() const;

  // ---- The room-item list ----
  void CreateItemList();
  void OnEraChange();
  void SetEntry(MenuItemUpgrades& mi, UpgradeEntry& ue);
  void CheckNewUnlocks();
  void ScrollToItem(MenuItemUpgrades* mi);
  void Click_UpgradeUnlocked();
  void Click_JumpToTop();
  void ExternalSwitchOld(ExternalItemType type);
  void ExternalSwitchEditor(UpgradeEntry& ueNew);
  void CreateSlotItemList(UpgradeSlot slot);
  // Redraws the rows bound to the item.
  void UpdateMenuItems(const UpgradeEntry& ue);
  // The Revert row's entry, made by the list itself.
  UpgradeEntry& RevertEntry() { return _revertEntry; }

  // ---- The flags, through the controller; a change redraws the item's rows ----
  bool IsUnlocked(const UpgradeEntry& ue) const;
  bool IsActive(const UpgradeEntry& ue) const;
  bool IsHidden(const UpgradeEntry& ue) const;
  void SetUnlocked(UpgradeEntry& ue, bool value);
  void SetActive(UpgradeEntry& ue, bool value);
  void SetHidden(UpgradeEntry& ue, bool value);
  void Save(const UpgradeEntry& ue);
  ItemRuntime& Runtime(const UpgradeEntry& ue);
  bool IsHidable(const UpgradeEntry& ue) const;

  // ---- The room ----
  void SwitchItem(UpgradeEntry& ue, bool bInitMode, bool showSpeech);
  void CheckTriggers(const RoomItemBuilder::Triggers& triggers, UpgradeEntry& ue);
  void CheckCoinSpawnPos(std::optional<Vec2> spawn);
  RoomItemSlot* SlotGetCurrent(UpgradeSlot slot);
  UpgradeEntry* LookupMenuItem(ExternalItemType type);
  void SwitchSlot(UpgradeEntry& ueNew, bool bInitMode, bool showSpeech);
  void PopInItem(UpgradeEntry& ueNew, bool bChained, bool showSpeech);
  void PopOutInItem(UpgradeEntry& ueOld, UpgradeEntry* ueNew, bool showSpeech);
  void HandleOnEnable(const std::string& key, const std::string& value);
  void HandleOnDisable(const std::string& key, const std::string& value);
  void HandleGlobalOnEnable(UpgradeSlot slotEnabled, RoomItemSlot& ris);
  void TurnOnBestUnlockedSlot(UpgradeSlot slot, const UpgradeEntry* ueSkip);
  void EnsureProperPositions();
  void InitRoom();
  UpgradeEntry* InitActiveSlot(UpgradeSlot slotType, bool bInitMode);
  void ReloadRoom(bool bEnsurePos, bool bPlaySound);
  // The objects standing for the era's items now, each with its item's slot: what a journey hides and pops back in.
  struct BuiltItem {
    Handle<Node> object;
    UpgradeSlot slot = UpgradeSlot::None;
  };
  std::vector<BuiltItem> BuiltItems();

  // Which entry of a slot the room starts with: the first active or hidden one, else the era's starting item.
  using IsSet = std::function<bool(const UpgradeEntry&)>;
  static UpgradeEntry* PickStartItem(std::vector<UpgradeEntry>& entries, UpgradeSlot slot, int era,
                                     const IsSet& activeOrHidden);
  // The highest unlocked software-tier item of a slot, other than skip.
  static UpgradeEntry* PickBestUnlocked(std::vector<UpgradeEntry>& entries, UpgradeSlot slot, const UpgradeEntry* skip,
                                        const IsSet& unlocked);
  // Where a part stands with these items in the slots: the last matching adjust wins, else its own place.
  static Vec2 AdjustedPosition(const RoomItemBuilder::Child& child, const std::vector<int>& currentRowIDs,
                               const std::function<void(const RoomItemBuilder::Adjust&)>& hit = {});

 private:
  static void ShowNode(const Handle<Node>& node, bool shown);
  PanelMain* Main() const;
  std::vector<UpgradeEntry>* Entries() const;
  UpgradeEntry* EntryByRow(int rowID) const;
  void Say(const std::string& text);
  void Sound(const char* name);
  void DestroyObjects(UpgradeEntry& ue);

  UpgradeEntry _revertEntry;
  std::map<int, ItemRuntime> _runtime;  // by row id
  uint64_t _roomGeneration = 0;         // each rebuild of the room; pop-outs of an older room do nothing
};

}  // namespace gh

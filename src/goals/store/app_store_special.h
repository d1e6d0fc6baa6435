// The store's special page: the room items of special packs, of which there is one, the 80s arcade that comes with
// the welcome bundle. A pack is listed once it has been offered; its items are unlocked exactly while the bundle is
// owned and the Modern era is played, worked out afresh each time and never saved per item. After the bundle is
// bought the whole pack goes into the room, with the bundle's pet, and the character says something about it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/app_base.h"

namespace gh {

class MenuItemUpgrades;
struct UpgradeEntry;

class AppStoreSpecial : public AppBase {
 public:
  enum class SpecialEventID : int { None = -999999, Arcade = -1000000 };
  enum class WBSpeechTypes : int { None = 0, BundleBought = 1 };

  static constexpr SpecialEventID recentEventID = SpecialEventID::Arcade;
  static constexpr SpecialEventID _CurrentSpecialEventID = SpecialEventID::None;  // nothing reads it
  static constexpr SpecialEventID _AllSpecialEventIDs[] = {SpecialEventID::Arcade};

  static AppStoreSpecial* Instance();
  static void SetEventLockState(SpecialEventID id, bool state);
  static void SetEventVisibleState(SpecialEventID id, bool state);
  static bool GetEventLockState(SpecialEventID id);
  static bool GetEventVisibleState(SpecialEventID id);
  static std::string GetFriendlyEventName(SpecialEventID id);

  std::function<MenuItemUpgrades&(Node& grid, const std::string& name)> MakeRow;
  std::function<void(MenuItemUpgrades& row, const std::string& name, const std::string& info)> ShowHeader;
  Handle<Node> gridMenu, labelInfo;
  std::vector<Handle<MenuItemUpgrades>> menuItems;
  std::map<SpecialEventID, bool> lockStates, visableStates;

  void Init() override;
  void OnShown() override;
  void Clicked(Object* item) override;
  void BadgeEnable(bool enable) override;
  void OnEraChange();
  void RecreateUpgradeItems();
  void UpdateUpgradeItems();
  int CurrentEvent_LockedItemsLeft(int& itemsTotal) const;
  void CheckNewItemsAlert();
  void OnItemPurchased(MenuItemUpgrades& mi);
  void SpawnAllOfEventType(SpecialEventID id);
  void SpecialSpeech(WBSpeechTypes type, int eventNumber);
  void ResortList();

 private:
  void CreateItemList();
  void DestroyRows();
  void BuyItem(MenuItemUpgrades& mi);
  std::vector<UpgradeEntry> _headers;
};

}  // namespace gh

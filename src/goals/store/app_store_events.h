// The store's event page: the room items of the seasonal events, grouped under one header per event. A locked item is
// bought for 25 Deraravuv; an unlocked one switches into the room. The page also has the machinery of a running event
// (free items, a new-items badge, unlocks from drone boxes and the holiday calendar), which finds nothing while no
// event runs, as in the shipped game: every header then reads "Prior Event" and every locked item is for sale.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/app_base.h"
#include "engine/base/enum_names.h"

namespace gh {

class MenuItemUpgrades;
struct UpgradeEntry;

class AppStoreEvents : public AppBase {
 public:
  enum class EventID : int {
    Christmas2015 = -500,
    Valentines2016 = -501,
    Easter2016 = -502,
    Christmas2016 = -503,
    Halloween2017 = -504,
    Christmas2017 = -505,
    Summerfest2018 = -506,
    Halloween2018 = -507,
    Christmas2018 = -508,
    Valentines2019 = -509,
    Halloween2019 = -510,
    Christmas2019 = -511,
    Halloween2020 = -512,
    Christmas2020 = -513,
    None = -700,
    Start = Christmas2015
  };
  static constexpr int _AllEventIDs[] = {-500, -501, -502, -503, -504, -505, -506,
                                         -507, -508, -509, -510, -511, -512, -513};
  static constexpr int _BoxItemEventIDs[] = {-501, -502, -503, -504, -505, -506, -507, -508, -509, -510, -512, -513};
  static constexpr int _SnowEventIDs[] = {-500, -503, -505, -508, -511, -513};

  static AppStoreEvents* Instance();
  static std::string GetFriendlyEventName(EventID eventID);

  std::function<MenuItemUpgrades&(Node& grid, const std::string& name)> MakeRow;
  // Shows a row as the header of its event (name and "Current Event" or "Prior Event"); set by the screen.
  std::function<void(MenuItemUpgrades& row, const std::string& name, const std::string& info)> ShowHeader;
  Handle<Node> gridMenu, labelInfo;
  std::vector<Handle<MenuItemUpgrades>> menuItems;

  // The seasonal event running now. Nothing in the game sets it: only tests and developer tools do.
  EventID _CurrentEventID = EventID::None;

  void Init() override;
  void OnShown() override;
  void Clicked(Object* item) override;
  void BadgeEnable(bool enable) override;
  void OnEraChange();
  void CheckNewItemsAlert();
  int GetNumberOfEventItems();
  int CurrentEvent_LockedItemsLeft(int& itemsTotal) const;
  bool CurrentEvent_CanUnlockItem(int itemID) const;
  void CurrentEvent_UnlockItem(int itemID);
  void CurrentEvent_RandomUnlock();
  void OnItemPurchased(MenuItemUpgrades& mi);
  bool SnowEventActive() const;
  bool CurrentEventGivesBoxItems() const;
  void ResortList();

 private:
  void CreateItemList();
  void BuyItem(MenuItemUpgrades& mi);
  void Announce(UpgradeEntry& ue, bool byId);
  bool Counts(const MenuItemUpgrades& mi) const;
  std::vector<UpgradeEntry> _headers;
};

template <>
struct EnumTable<AppStoreEvents::EventID> {
  using E = AppStoreEvents::EventID;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::Christmas2015, "Christmas2015"},   {E::Valentines2016, "Valentines2016"}, {E::Easter2016, "Easter2016"},
      {E::Christmas2016, "Christmas2016"},   {E::Halloween2017, "Halloween2017"},   {E::Christmas2017, "Christmas2017"},
      {E::Summerfest2018, "Summerfest2018"}, {E::Halloween2018, "Halloween2018"},   {E::Christmas2018, "Christmas2018"},
      {E::Valentines2019, "Valentines2019"}, {E::Halloween2019, "Halloween2019"},   {E::Christmas2019, "Christmas2019"},
      {E::Halloween2020, "Halloween2020"},   {E::Christmas2020, "Christmas2020"},   {E::None, "None"},
  };
};

}  // namespace gh

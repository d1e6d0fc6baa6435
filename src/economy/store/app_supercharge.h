// The boost store of the phone: boosts paid with Deraravuv that act at once (Market Spike, Struck Gold, Turbo Miner,
// Windfall, Special Delivery) and lasting upgrades sold as products (Auto Miner 1.0 to 6.0, the two coin doublers, the
// Hb Doubler). It also holds the grants of those products and of Offline Permanent and Card Master, which have no row
// here: they set the owned flags, save them, refresh the rows and tell the player (or, in a first play, add a line
// to the restored list). The effects themselves are the controller's buffs, multiplier, auto-tap and boxes.
//
// A Windfall is credited whole when it is bought, in the era it was bought in; its twenty coins only show it.
#pragma once

#include <vector>

#include "core/app_base.h"
#include "core/iap_sku.h"
#include "goals/store/menu_item_store_supercharge.h"

namespace gh {

class Label;
class MenuItemStoreSupercharge;
class PanelMain;

class AppSupercharge : public AppBase {
 public:
  static AppSupercharge* Instance();

  // Set by the screen: makes one row under the grid, named as given.
  std::function<MenuItemStoreSupercharge&(Node& grid, const std::string& name)> MakeRow;
  Handle<Node> gridMenu;
  Handle<Label> LabelTitle;

  std::vector<StoreSuperchargeItem> lItems;
  std::vector<Handle<MenuItemStoreSupercharge>> lMenuItems;
  bool _isWindfallAnimating = false;

  void Init() override;
  void OnShown() override;
  void Clicked(Object* item) override;

  void UpdateList(bool bResetPos);
  void UpdateItem(StoreSuperchargeItem type);
  static double CalculateWindfallAmountOnHB(int hbValue);
  static IAPsku OfflinePermSkuFromEra();
  static IAPsku GetAutoMinerSkuSpeed(int level, int& iSpeed);

  void OnAutoClickerPurchased(IAPsku sku);
  void OnCoinDoublerPurchased(IAPsku sku);
  void OnHbDoublerPurchased();
  void OnCardMasterPurchased();
  void OnOfflinePermPurchased(IAPsku sku);

 private:
  Sequence PerformWindfallCR(double amount, int era);
  Sequence ResetScrollViewCR(bool bResetPos);
  void BuyBoost(MenuItemStoreSupercharge& mi, PanelMain& main);
  void Purchased(const std::string& text, const char* icon, const char* restoreLine);
};

}  // namespace gh

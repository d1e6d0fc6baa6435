// The Veriduvi pack page: six packs sold as products, and the grant that credits a pack once its purchase completes
// or is restored. Every pack of 350 or more also brings the Dozer Ora pet. The Deraravuv are credited at once, where
// they were bought; the gems that fly from the page's title only show them. A pack granted during the first play
// (a restore) is listed for the player and not credited.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/app_base.h"
#include "core/iap_sku.h"
#include "goals/store/menu_item_store_deraravuv.h"

namespace gh {

class Label;

class AppGetDeraravuv : public AppBase {
 public:
  static AppGetDeraravuv* Instance();

  std::function<MenuItemStoreDeraravuv&(Node& grid, const std::string& name)> MakeRow;
  Handle<Node> gridMenu;
  Handle<Label> LabelTitle;
  std::vector<StoreVeriduviItem> lItems;
  std::vector<Handle<MenuItemStoreDeraravuv>> mItems;

  void Init() override;
  void OnShown() override;
  void Clicked(Object* item) override;
  void OnPurchaseSucceded(IAPsku skuType);
  static int PackAmount(IAPsku sku);
};

}  // namespace gh

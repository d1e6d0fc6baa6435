// The exchange page: Deraravuv for coins at six rates that follow the player's passive income. It closes itself for
// a player without investments and tells a first visitor that the rates grow. The coins are credited at once, where
// they were bought; the coin that flies from the title only shows them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/app_base.h"
#include "goals/store/menu_item_store_exchange.h"

namespace gh {

class Label;

class AppExchange : public AppBase {
 public:
  static AppExchange* Instance();

  std::function<MenuItemStoreExchange&(Node& grid, const std::string& name)> MakeRow;
  Handle<Node> gridMenu;
  Handle<Label> LabelTitle;
  std::vector<StoreExchangeItem> lItems;

  void Init() override;
  void OnShown() override;
  void Clicked(Object* item) override;
};

}  // namespace gh

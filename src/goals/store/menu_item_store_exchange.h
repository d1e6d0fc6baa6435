// A row of the exchange page: so many Deraravuv for coins worth a few minutes of the player's passive income, the
// rate growing with the amount. The value is worked out again whenever the row is shown.
#pragma once

#include "core/menu_item_base.h"

namespace gh {

class Label;
class Node;

enum class StoreExchangeItem : int { none = 0, Hb1 = 1, Hb5 = 2, Hb10 = 3, Hb25 = 4, Hb50 = 5, Hb100 = 6 };

class MenuItemStoreExchange : public MenuItemBase {
 public:
  Handle<Label> LabelPriceHb, LabelValue;
  Handle<Node> goValue;  // the tag behind LabelValue

  StoreExchangeItem type = StoreExchangeItem::none;
  int Deraravuv = 0;
  double biValue = 0;
  float fPercentBonus = 1;

  void OnShown() override {
    if (type != StoreExchangeItem::none) UpdateItem();
  }
  void SetItem(StoreExchangeItem itemType);
  void UpdateItem();
};

}  // namespace gh

// A row of the Veriduvi pack page: the amount, how much more it gives than the smallest pack, a tag for the most
// popular and the best pack, the Dozer Ora badge on the packs that bring the pet, and the store's price.
#pragma once

#include "core/iap_sku.h"
#include "core/menu_item_base.h"

namespace gh {

class Label;
class Node;

enum class StoreVeriduviItem : int {
  none = 0,
  Hb50 = 1,
  Hb250 = 2,
  Hb1000 = 3,
  Hb150 = 4,
  Hb500 = 5,
  Hb350 = 6,
  Hb2200 = 7,
  Hb5000 = 8
};

class MenuItemStoreDeraravuv : public MenuItemBase {
 public:
  Handle<Label> LabelPrice, LabelValue, LabelDesc;
  Handle<Node> goValue;  // the tag behind LabelValue
  Handle<Node> SpriteDozerSpecial;

  StoreVeriduviItem type = StoreVeriduviItem::none;
  int Deraravuv = 0;
  int PercentMore = 0;
  IAPsku sku = IAPsku::none;

  void SetItem(StoreVeriduviItem itemType);
  void SetPrice(const std::string& price);
};

}  // namespace gh

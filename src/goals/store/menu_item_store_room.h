// The rows of the room and character pages: the cat for Deraravuv or as a product, which once owned becomes its switch
// into and out of the room; and the character customiser for one Veriduvi.
#pragma once

#include <string>

#include "core/iap_sku.h"
#include "core/menu_item_base.h"

namespace gh {

class Label;
class Node;

enum class StoreRoomItem : int { none = 0, Cat = 1 };
enum class StoreCharItem : int { none = 0, CustomizeChar = 1 };

class MenuItemStoreRoom : public MenuItemBase {
 public:
  Handle<Label> LabelPrice, LabelPriceHb, LabelName2;
  Handle<Node> goButtonPrice, goButtonHb;
  StoreRoomItem type = StoreRoomItem::none;
  int Deraravuv = 0;
  bool isOwned = false;
  IAPsku sku = IAPsku::none;
  float Price = 0;
  std::string PriceString = "N/A";

  void SetItem(StoreRoomItem itemType);
  void UpdateItem();
  void SetPrice(std::string price);
};

class MenuItemStoreChar : public MenuItemBase {
 public:
  Handle<Label> LabelPrice, LabelPriceHb, LabelName2;
  Handle<Node> goButtonPrice, goButtonHb;
  StoreCharItem type = StoreCharItem::none;
  int Deraravuv = 0;
  bool isOwned = false;
  float Price = 0;

  void SetItem(StoreCharItem itemType);
  void UpdateItem() {}
};

}  // namespace gh

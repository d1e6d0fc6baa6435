// Two small store pages. The room page sells the cat for Deraravuv or as a product with rows that some other part
// supplies (it makes none itself, so it shows its empty state); an owned cat's row switches the cat in and out. The
// character page is the way into the character customiser, for one Veriduvi paid when the character is saved:
// opening the page is enough to start it, and its row starts it again.
#pragma once

#include <vector>

#include "core/app_base.h"
#include "goals/store/menu_item_store_room.h"

namespace gh {

class AppStoreRoom : public AppBase {
 public:
  static AppStoreRoom* Instance();
  Handle<Node> goMenuItem, gridMenu, labelEmpty;
  std::vector<Handle<MenuItemStoreRoom>> lMenuItems;

  void Init() override;
  void OnShown() override;
  void ClickedHb(Object* item);
  void ClickedIAP(Object* item);
  void OnCatPurchased();

 private:
  void UpdateItems();
  void UpdateItem(StoreRoomItem type);
  void BuyCatHb(MenuItemStoreRoom& mi);
  void BuyCatIAP(MenuItemStoreRoom& mi);
};

class AppStoreChar : public AppBase {
 public:
  static AppStoreChar* Instance();
  // Set by the screen: makes a row under the grid (the first is the template itself).
  std::function<MenuItemStoreChar&(Node& grid, const std::string& name, bool first)> MakeRow;
  Handle<Node> gridMenu;
  std::vector<StoreCharItem> lItems;
  std::vector<Handle<MenuItemStoreChar>> lMenuItems;

  void Init() override;
  void OnShown() override;
  void Clicked(Object* item) override;

 private:
  Sequence OpenCustomizerCR();
};

}  // namespace gh

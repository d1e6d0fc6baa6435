/*
 * Fills the grid with one row per pack, puts the store's price text on the rows when the page
 * opens, and hands a tapped row's sku to MyPurchases. A tap only starts a purchase: the credit
 * comes through OnPurchaseSucceded, which turns the sku into an amount and passes it to PanelMain.
 * MakeRow and gridMenu have to be set before Init, or the page stays without rows.
 */
#include "economy/store/app_get_deraravuv.h"

#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "engine/base/composite_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "goals/store/app_store_pets.h"
#include "goals/store/my_purchases.h"
#include "services/quorvel_analytics.h"

namespace gh {

AppGetDeraravuv* AppGetDeraravuv::Instance() { return FindInstance<AppGetDeraravuv>(); }

void AppGetDeraravuv::Init() {
  AppBase::Init();
  lItems = {StoreVeriduviItem::Hb50,   StoreVeriduviItem::Hb150,  StoreVeriduviItem::Hb350,
            StoreVeriduviItem::Hb1000, StoreVeriduviItem::Hb2200, StoreVeriduviItem::Hb5000};
  Node* grid = gridMenu.get();
  if (!grid || !MakeRow) return;
  for (size_t i = 0; i < lItems.size(); ++i) {
    MenuItemStoreDeraravuv& row = MakeRow(*grid, Format("StoreGetHb_Item {0:d3}", int(i)));
    row.AppParent = this;
    row.SetItem(lItems[i]);
    mItems.emplace_back(&row);
  }
  if (Grid* layout = grid->Get<Grid>()) {
    const float extent = layout->Reposition();
    if (gh::ScrollView* view = uiScrollView.get()) view->SetContentExtent(extent);
  }
}

void AppGetDeraravuv::OnShown() {
  AppBase::OnShown();
  // Prices are asked for at each opening; an empty answer leaves the row's present text in place.
  if (const MyPurchases* purchases = MyPurchases::InstanceIfAny())
    for (const Handle<MenuItemStoreDeraravuv>& handle : mItems)
      if (MenuItemStoreDeraravuv* row = handle.get())
        if (std::string price = purchases->GetLocalizedPrice(row->sku); !price.empty()) row->SetPrice(price);
  if (const PanelMain* main = PanelMain::InstanceIfAny())
    QuorvelAnalytics::Store(QuorvelStore::deraravuv, QuorvelStoreAction::open, std::nullopt, nullptr,
                            float(main->_StatTimeOnlinePlayed));
}

void AppGetDeraravuv::Clicked(Object* item) {
  AppBase::Clicked(item);
  auto* row = dynamic_cast<MenuItemStoreDeraravuv*>(item);
  MyPurchases* purchases = MyPurchases::Instance();
  if (row && purchases) purchases->Buy(row->sku, IAPSource::HbShop);
}

// Also knows the 250 and 500 packs, which have no row in lItems but can still be granted. Any
// other sku gives 0, which makes OnPurchaseSucceded return without a grant.
int AppGetDeraravuv::PackAmount(IAPsku sku) {
  switch (sku) {
    case IAPsku::Sku_Hb50:
      return 50;
    case IAPsku::Sku_Hb150:
      return 150;
    case IAPsku::Sku_Hb250:
      return 250;
    case IAPsku::Sku_Hb350:
      return 350;
    case IAPsku::Sku_Hb500:
      return 500;
    case IAPsku::Sku_Hb1000:
      return 1000;
    case IAPsku::Sku_Hb2200:
      return 2200;
    case IAPsku::Sku_Hb5000:
      return 5000;
    default:
      return 0;
  }
}

void AppGetDeraravuv::OnPurchaseSucceded(IAPsku skuType) {
  const int amount = PackAmount(skuType);
  PanelMain* main = PanelMain::InstanceIfAny();
  if (amount <= 0 || !main) return;
  // Comes before the first-play return on purpose of order: a restored pack of 1000 unlocks the
  // pet although its Deraravuv are only listed, while a pack of 150 never reaches the unlock.
  if (amount >= 350)
    if (AppStorePets* pets = AppStorePets::Instance()) pets->UnlockPet(AppStorePets::PetIDs::DozerOra, false);
  if (main->_isFirstPlay) {
    MyPurchases::AddRestored(Format("{0} Deraravuv\n", amount));
    return;
  }
  main->VeriduviChange(CoinSourceType::IAPPack, amount);
  Label* title = LabelTitle.get();
  main->SpawnCoin(CoinSourceType::IAPPack, PanelMain::SpawnMode::spawnVeriduvi, amount,
                  title ? &title->node() : nullptr, 0, false, false);
}

}  // namespace gh

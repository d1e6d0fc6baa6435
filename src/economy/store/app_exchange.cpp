/*
 * Lists six exchange offers as rows and, when one is clicked, spends its Deraravuv and credits its
 * coins. Init builds the rows through MakeRow, so the screen must have set that and the grid
 * beforehand. OnShown may put up a popup according to the player's investments, and Clicked passes
 * the chosen row through its checks before any balance changes.
 */
#include "economy/store/app_exchange.h"

#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "engine/base/composite_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace gh {

AppExchange* AppExchange::Instance() { return FindInstance<AppExchange>(); }

void AppExchange::Init() {
  AppBase::Init();
  lItems = {StoreExchangeItem::Hb1,  StoreExchangeItem::Hb5,  StoreExchangeItem::Hb10,
            StoreExchangeItem::Hb25, StoreExchangeItem::Hb50, StoreExchangeItem::Hb100};
  Node* grid = gridMenu.get();
  if (!grid || !MakeRow) return;
  for (size_t i = 0; i < lItems.size(); ++i) {
    MenuItemStoreExchange& row = MakeRow(*grid, Format("StoreExchange_Item {0:d3}", int(i)));
    row.AppParent = this;
    row.SetItem(lItems[i]);
  }
  // Laid out once after the last row is added, since the extent returned here becomes the scroll
  // view's content length.
  if (Grid* layout = grid->Get<Grid>()) {
    const float extent = layout->Reposition();
    if (gh::ScrollView* view = uiScrollView.get()) view->SetContentExtent(extent);
  }
}

void AppExchange::OnShown() {
  AppBase::OnShown();
  PanelMain* main = PanelMain::InstanceIfAny();
  SmartPhone* phone = SmartPhone::InstanceIfAny();
  if (!main || !phone || !phone->isPhoneOpen) return;
  // This case comes first and leaves the first-open flag alone, so a player turned away now still
  // gets the exchange rates message on the first visit after investing.
  if (main->_biPassiveBTCBase == 0) {
    PopupRequest closed{.style = "Phone",
                        .title = "CLOSED",
                        .text = "Please come back after you have bought some investments.",
                        .button2 = "OK!",
                        .paysOnClose = true};
    // Runs later, when the popup is answered, so it looks the phone up again instead of holding
    // the pointer from above.
    closed.callback = [](int, const std::string&) {
      if (SmartPhone* p = SmartPhone::InstanceIfAny()) p->Click_Home();
    };
    main->neighbours().ShowPopup(std::move(closed));
  } else if (MySettings::LoadMigratePP("ExchangeFirstOpen", SaveKeys::exchangeFirstOpen, 1) == 1) {
    // The flag defaults to 1 and is cleared as the message goes up, so the message is not repeated
    // on later visits.
    MySettings::Save(SaveKeys::exchangeFirstOpen, 0);
    main->neighbours().ShowPopup(
        {.style = "Phone",
         .title = "EXCHANGE RATES",
         .text = "The exchange rates grow with your investments.\n\nAlways check back here for current rates!",
         .button2 = "OK!"});
  }
}

void AppExchange::Clicked(Object* item) {
  AppBase::Clicked(item);
  auto* row = dynamic_cast<MenuItemStoreExchange*>(item);
  PanelMain* main = PanelMain::InstanceIfAny();
  // Clicks on anything other than an exchange row end here.
  if (!row || !main) return;
  if (!main->VeriduviCheck(row->Deraravuv, true, IAPSource::StandardSpin)) return;
  // Tested before spending, so a player already at the maximum balance does not give up Deraravuv
  // for coins that could not raise it.
  if (main->_currentBTC >= main->_biBiggestNumberInGame) {
    main->neighbours().ShowPopup({.style = "Phone",
                                  .title = "MAX BALANCE",
                                  .text = "You are currently at the max game balance.",
                                  .button2 = "OK!"});
    return;
  }
  // A refused spend ends the exchange with no coins credited. The price label is optional, and its
  // node is passed only when it exists.
  if (!main->DeraravuVpend(PanelMain::DeraravuVpendType::Exchange, row->Deraravuv, false,
                           row->LabelPriceHb ? &row->LabelPriceHb->node() : nullptr))
    return;
  // The coins are the player's the moment the Deraravuv are spent.
  main->BitcoinChange(row->biValue);
  // Saved after the coins are added, so the stored balance includes them.
  main->SettingsBalanceSave();
  Label* title = LabelTitle.get();
  main->SpawnCoin(CoinSourceType::Exchange, PanelMain::SpawnMode::spawnCoinValue, 0, title ? &title->node() : nullptr,
                  row->biValue, false, false);
}

}  // namespace gh

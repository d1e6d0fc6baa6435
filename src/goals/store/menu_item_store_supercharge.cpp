/*
 * Drives a boost row through three layers. SetItem copies the fixed facts from a table, UpdateItem
 * lays the player's ownership over them, and Step keeps a countdown going for the two boosts that
 * show what is left. All three write to the same money button label, so the later writer wins: an
 * owned state replaces the price, and a running boost replaces the Deraravuv button with the money
 * button used as a plain display. Ownership and timers are read from the main panel on each call,
 * so UpdateItem must run again after a purchase.
 */
#include "goals/store/menu_item_store_supercharge.h"

#include "core/game_era.h"
#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/quorvel.h"
#include "core/time_span.h"
#include "economy/store/app_supercharge.h"
#include "engine/base/composite_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "events/shipping_box.h"

namespace gh {

namespace {

void SetText(const Handle<Label>& label, const std::string& text) {
  if (Label* l = label.get()) l->SetText(text);
}

void Show(const Handle<Node>& node, bool shown) {
  if (Node* n = node.get()) n->SetShown(shown);
}

// The hb field also picks the button: above 0 the row shows the Deraravuv button, at 0 the money
// button.
struct Row {
  StoreSuperchargeItem type;
  const char* title;
  const char* icon;
  int hb;  // 0: sold as the product below
  IAPsku sku;
  int speed;  // auto miner taps a second
};

// Two rows are completed elsewhere: OfflinePerm has no product here because its sku depends on the
// era, and Windfall gets its text in UpdateItem, where the coin amount is worked out.
constexpr Row kRows[] = {
    {StoreSuperchargeItem::InvestBuff, "Market Spike", "IconSC_MarketSpike", 15, IAPsku::none, 0},
    {StoreSuperchargeItem::TapBuff, "Struck Gold", "IconSC_StruckGold", 15, IAPsku::none, 0},
    {StoreSuperchargeItem::AutoClicker1, "Auto Miner 1.0", "IconSC_AutoMiner", 0, IAPsku::Sku_AutoMiner1,
     GameVars::IAP_AutoTapSpeed1},
    {StoreSuperchargeItem::AutoClicker2, "Auto Miner 2.0", "IconSC_AutoMiner", 0, IAPsku::Sku_AutoMiner2,
     GameVars::IAP_AutoTapSpeed2},
    {StoreSuperchargeItem::AutoClicker3, "Auto Miner 3.0", "IconSC_AutoMiner", 0, IAPsku::Sku_AutoMiner3,
     GameVars::IAP_AutoTapSpeed3},
    {StoreSuperchargeItem::AutoClicker4, "Auto Miner 4.0", "IconSC_AutoMiner", 0, IAPsku::Sku_AutoMiner4,
     GameVars::IAP_AutoTapSpeed4},
    {StoreSuperchargeItem::AutoClicker5, "Auto Miner 5.0", "IconSC_AutoMiner", 0, IAPsku::Sku_AutoMiner5,
     GameVars::IAP_AutoTapSpeed5},
    {StoreSuperchargeItem::AutoClicker6, "Auto Miner 6.0", "IconSC_AutoMiner", 0, IAPsku::Sku_AutoMiner6,
     GameVars::IAP_AutoTapSpeed6},
    {StoreSuperchargeItem::CoinDoubler, "Coin Doubler", "IconSC_CoinDoubler", 0, IAPsku::Sku_CoinDoubler, 0},
    {StoreSuperchargeItem::CoinDoubler2, "Coin Doubler 2.0", "IconSC_CoinDoubler2", 0, IAPsku::Sku_CoinDoubler2, 0},
    {StoreSuperchargeItem::HbDoubler, "Hb Doubler", "IconSC_HbDoubler", 0, IAPsku::Sku_HbDoubler, 0},
    {StoreSuperchargeItem::TurboMiner, "Turbo Miner", "IconSC_TurboMiner", 15, IAPsku::none, 0},
    {StoreSuperchargeItem::Windfall, "Windfall", "IconSC_Windfall", 15, IAPsku::none, 0},
    {StoreSuperchargeItem::SpecialDelivery, "Special Delivery", "IconSC_SpecialDeliver", 5, IAPsku::none, 0},
    {StoreSuperchargeItem::OfflinePerm, "Offline Permanent", "IconSC_OfflinePermanent", 0, IAPsku::none, 0},
    {StoreSuperchargeItem::CardMaster, "Card Master", "IconSC_Cardmaster", 0, IAPsku::Sku_CardMaster, 0},
};

// Speed is used by the default branch alone, which serves the auto miners. A new kind without its
// own case would therefore be described as an auto miner.
std::string Description(StoreSuperchargeItem type, int speed) {
  switch (type) {
    case StoreSuperchargeItem::InvestBuff:
      return Format("{0}x Investment Bonus for {1} Mins", GameVars::SpinPassiveX, GameVars::SpinPassiveMins);
    case StoreSuperchargeItem::TapBuff:
      return Format("{0}x Tap Value for {1} Secs", GameVars::SpinTapX, GameVars::SpinTapSeconds);
    case StoreSuperchargeItem::TurboMiner:
      return Format("Hold Finger to Tap (+{0}/sec) for {1} Mins", GameVars::BUFF_AutoTapSpeed,
                    GameVars::BUFF_AutoTapMinutes);
    case StoreSuperchargeItem::SpecialDelivery:
      return "Deliver and Open 20 Boxes Super Fast";
    case StoreSuperchargeItem::CoinDoubler:
      return "Double Coin Earning Forever";
    case StoreSuperchargeItem::CoinDoubler2:
      return "Quadruple Coin Earning Forever";
    case StoreSuperchargeItem::HbDoubler:
      return "Double Box Deraravuv to 50/day Forever";
    case StoreSuperchargeItem::OfflinePerm:
      return "Offline investment levels never reset in THIS era.";
    case StoreSuperchargeItem::CardMaster:
      return "Doubles Card Effects Forever";
    case StoreSuperchargeItem::Windfall:
      return "";
    default:
      return Format("Hold Finger to Tap ({0}/sec) Forever", speed);
  }
}

// Falls back to Modern while no save store is current.
GameEra Era() {
  SaveStore* store = SaveStore::Current();
  return store ? store->currentEra : GameEra::Modern;
}

}  // namespace

// The levels are mapped one by one because the enum values are not in step with them: AutoClicker3
// is 5, AutoClicker4 is 8 and AutoClicker6 is 14.
int MenuItemStoreSupercharge::AutoMinerLevel(StoreSuperchargeItem itemType) {
  switch (itemType) {
    case StoreSuperchargeItem::AutoClicker1:
      return 1;
    case StoreSuperchargeItem::AutoClicker2:
      return 2;
    case StoreSuperchargeItem::AutoClicker3:
      return 3;
    case StoreSuperchargeItem::AutoClicker4:
      return 4;
    case StoreSuperchargeItem::AutoClicker5:
      return 5;
    case StoreSuperchargeItem::AutoClicker6:
      return 6;
    default:
      return 0;
  }
}

// Each era has its own flag, so the upgrade can be owned in one era and still be for sale in the
// next.
bool MenuItemStoreSupercharge::OfflinePermIsOwned() {
  const PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return false;
  switch (Era()) {
    case GameEra::Modern:
      return main->_IAPPermOffline1;
    case GameEra::Prehistoric:
      return main->_IAPPermOffline2;
    case GameEra::Futuretopia:
      return main->_IAPPermOffline3;
    case GameEra::Fantasy:
      return main->_IAPPermOffline4;
    default:
      return false;
  }
}

void MenuItemStoreSupercharge::SetItem(StoreSuperchargeItem itemType) {
  SetText(LabelName2, "");
  type = itemType;
  for (const Row& row : kRows) {
    if (row.type != itemType) continue;
    SetText(LabelName2, row.title);
    SetText(Name, Description(itemType, row.speed));
    if (Sprite* icon = Icon.get()) icon->SetSprite(row.icon);
    Deraravuv = row.hb;
    // The era's product is looked up at run time, as the table can hold only one fixed sku for the
    // row.
    sku = itemType == StoreSuperchargeItem::OfflinePerm ? AppSupercharge::OfflinePermSkuFromEra() : row.sku;
    ShowPriceButton(row.hb < 1);
  }
  if (Deraravuv < 1)
    SetText(LabelPrice, PriceString);
  else
    SetText(LabelPriceHb, std::to_string(Deraravuv));
  // Comes last because it may replace the price just written with the owned text or the auto
  // miner's switch.
  UpdateItem();
}

// Exactly one of the two buttons is asked to show, so a row never offers both ways to pay.
void MenuItemStoreSupercharge::ShowPriceButton(bool money) {
  Show(goButtonPrice, money);
  Show(goButtonHb, !money);
}

void MenuItemStoreSupercharge::SetPriceFace(const char* sprite) {
  priceSprite = sprite;
  // The name is stored even while no painter is set. The test is needed because calling an empty
  // std::function throws.
  if (PaintPrice) PaintPrice(priceSprite);
}

// The text is kept in PriceString, not written straight to the label, so a price arriving late
// cannot cover the OWNED! or ENABLE text.
void MenuItemStoreSupercharge::SetPrice(std::string price) {
  PriceString = std::move(price);
  UpdateItem();
}

void MenuItemStoreSupercharge::UpdateItem() {
  const PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  const int level = main->_IAPAutoMinerLevel;
  const int rowLevel = AutoMinerLevel(type);
  // Shared by the upgrades that are simply owned or not: it sets the flag, the label and the
  // button face together so that they agree.
  auto owned = [this](bool isOwnedNow) {
    isOwned = isOwnedNow;
    SetText(LabelPrice, isOwned ? std::string("OWNED!") : PriceString);
    SetPriceFace(isOwned ? "Button-Gray" : "Button-Green");
  };
  if (rowLevel > 0) {
    // Levels are cumulative: at level 3 the rows for miners 1, 2 and 3 all count as owned.
    isOwned = level >= rowLevel;
    if (!isOwned) {
      SetText(LabelPrice, PriceString);
      SetPriceFace("Button-Green");
    } else {
      const bool on = main->_IAPAutoMinerEnabled;
      SetText(LabelPrice, on ? "DISABLE" : "ENABLE");
      SetPriceFace(on ? "Button-Green" : "Button-Red");
    }
    // Only the level owned, with its switch, and the next one to buy are listed.
    const bool visible = rowLevel == 6 ? level > 4 : (level >= rowLevel - 1 && level < rowLevel + 1);
    // At level 2 the rows for miners 2 and 3 show: row 2 passes 2 >= 1 and 2 < 3, row 3 passes 2
    // >= 2 and 2 < 4. Row 1 fails 2 < 2 and row 4 fails 2 >= 3. At level 0 only miner 1 is listed.
    // Row 6 has no upper limit, as no row follows it.
    node().SetShown(visible);
    return;
  }
  switch (type) {
    case StoreSuperchargeItem::CoinDoubler:
      owned(main->_IAPCoinDoubler);
      // The two doublers form a ladder: the first is listed until the second is owned, and the
      // second appears once the first is owned.
      node().SetShown(!main->_IAPCoinDoubler2);
      break;
    case StoreSuperchargeItem::CoinDoubler2:
      owned(main->_IAPCoinDoubler2);
      node().SetShown(main->_IAPCoinDoubler);
      break;
    case StoreSuperchargeItem::HbDoubler:
      owned(main->_IAPHbDoubler);
      break;
    case StoreSuperchargeItem::OfflinePerm:
      // Read again here because the era may have changed since SetItem; the sku offered and the
      // ownership tested next must belong to the same era.
      sku = AppSupercharge::OfflinePermSkuFromEra();
      owned(OfflinePermIsOwned());
      break;
    case StoreSuperchargeItem::CardMaster:
      owned(main->_IAPCardMaster);
      break;
    case StoreSuperchargeItem::Windfall:
      // The gain is worked out from the row's Deraravuv cost, which SetItem must have set first.
      biValue = AppSupercharge::CalculateWindfallAmountOnHB(Deraravuv);
      SetText(Name, Format("Gain {0} Coins Instantly!", GHSize::Pretty(biValue, "{0:0.##}")));
      break;
    default:
      break;
  }
}

void MenuItemStoreSupercharge::Step(float) {
  const PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  if (type == StoreSuperchargeItem::TurboMiner) {
    // A finish time above 0 is what marks the boost as running. The label shows that time minus
    // Now: a finish at 100 with Now at 40 leaves 60 seconds.
    const bool running = main->_timeBuffTurboMinerFinished > 0;
    ShowPriceButton(running);
    if (running)
      SetText(LabelPrice,
              Quorvel::TimeSpanString(TimeSpan::FromSeconds(main->_timeBuffTurboMinerFinished - main->Now())));
  } else if (type == StoreSuperchargeItem::SpecialDelivery) {
    // Once the fast mode is over, the next step brings the Deraravuv button back.
    const bool running = ShippingBox::isFastAutoMode();
    ShowPriceButton(running);
    if (running) SetText(LabelPrice, Format("{0} Left", ShippingBox::iFastModeBoxesLeft()));
  }
}

}  // namespace gh

/*
 * Builds the boost rows, refreshes them, and sends a tap either to an immediate Deraravuv spend or
 * to a product purchase. Clicked does the sorting: an owned row at most switches the auto miner, a
 * row with a Deraravuv price goes to BuyBoost, and the rest go to MyPurchases. The grant methods
 * are the other half of a product purchase: they change the owned state on PanelMain, save it
 * through MySettings and report it through Purchased. That state is kept on PanelMain and not in
 * this class, so the grants do nothing while no PanelMain exists.
 */
#include "economy/store/app_supercharge.h"

#include <algorithm>

#include "core/game_era.h"
#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "economy/eras/era_manager.h"
#include "engine/base/composite_format.h"
#include "engine/base/enum_names.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/sequence_runner.h"
#include "engine/ui/scroll_view.h"
#include "events/random_event.h"
#include "events/shipping_box.h"
#include "goals/store/my_purchases.h"
#include "services/quorvel_analytics.h"

namespace gh {

namespace {

// Without a current save store the era counts as Modern, so callers need no null check.
GameEra Era() {
  SaveStore* store = SaveStore::Current();
  return store ? store->currentEra : GameEra::Modern;
}

float PlayTime(const PanelMain& main) { return float(main._StatTimeOnlinePlayed); }

}  // namespace

AppSupercharge* AppSupercharge::Instance() { return FindInstance<AppSupercharge>(); }

void AppSupercharge::Init() {
  AppBase::Init();
  lItems = {
      StoreSuperchargeItem::Windfall,     StoreSuperchargeItem::TurboMiner,   StoreSuperchargeItem::SpecialDelivery,
      StoreSuperchargeItem::TapBuff,      StoreSuperchargeItem::InvestBuff,   StoreSuperchargeItem::AutoClicker1,
      StoreSuperchargeItem::AutoClicker2, StoreSuperchargeItem::AutoClicker3, StoreSuperchargeItem::AutoClicker4,
      StoreSuperchargeItem::AutoClicker5, StoreSuperchargeItem::AutoClicker6, StoreSuperchargeItem::CoinDoubler,
      StoreSuperchargeItem::CoinDoubler2, StoreSuperchargeItem::HbDoubler};
  Node* grid = gridMenu.get();
  // Leaving here keeps lMenuItems empty, and UpdateList and UpdateItem then simply find no rows.
  if (!grid || !MakeRow) return;
  for (size_t i = 0; i < lItems.size(); ++i) {
    MenuItemStoreSupercharge& row = MakeRow(*grid, Format("StoreSCharge_Item {0:d3}", int(i)));
    row.AppParent = this;
    row.SetItem(lItems[i]);
    lMenuItems.emplace_back(&row);
    if (PanelMain* main = PanelMain::InstanceIfAny()) main->VerifyLinkedIAPs();
  }
  if (Grid* layout = grid->Get<Grid>()) {
    const float extent = layout->Reposition();
    if (gh::ScrollView* view = uiScrollView.get()) view->SetContentExtent(extent);
  }
}

void AppSupercharge::OnShown() {
  AppBase::OnShown();
  UpdateList(false);
  if (PanelMain* main = PanelMain::InstanceIfAny())
    QuorvelAnalytics::Store(QuorvelStore::supercharge, QuorvelStoreAction::open, std::nullopt, nullptr,
                            PlayTime(*main));
}

// Each live row gets one call: SetPrice when the store has a non-empty price for its sku,
// otherwise UpdateItem. Rows with sku none, and all rows while MyPurchases is absent, take the
// second way.
void AppSupercharge::UpdateList(bool bResetPos) {
  const MyPurchases* purchases = MyPurchases::InstanceIfAny();
  for (const Handle<MenuItemStoreSupercharge>& handle : lMenuItems) {
    MenuItemStoreSupercharge* row = handle.get();
    if (!row) continue;
    const std::string price = purchases && row->sku != IAPsku::none ? purchases->GetLocalizedPrice(row->sku) : "";
    if (!price.empty())
      row->SetPrice(price);
    else
      row->UpdateItem();
  }
  // A grant can call this while the page is hidden. The layout pass is then left out, and OnShown
  // calls UpdateList again at the next opening.
  if (node().IsShown()) StartSequence(ResetScrollViewCR(bResetPos));
}

// Measures the grid two frames after the rows changed, and moves the view two frames after its
// extent was set. The nodes may go away during a wait, so the pointers are taken from their
// handles after it and not carried across.
Sequence AppSupercharge::ResetScrollViewCR(bool bResetPos) {
  co_await EndOfFrame();
  co_await EndOfFrame();
  Node* grid = gridMenu.get();
  Grid* layout = grid ? grid->Get<Grid>() : nullptr;
  gh::ScrollView* view = uiScrollView.get();
  if (layout && view) view->SetContentExtent(layout->Reposition());
  co_await EndOfFrame();
  co_await EndOfFrame();
  if ((view = uiScrollView.get()) && bResetPos) view->ResetPosition();
}

// Stops at the first row of the type. A type without a row, such as OfflinePerm, matches nothing
// and the call has no effect.
void AppSupercharge::UpdateItem(StoreSuperchargeItem type) {
  for (const Handle<MenuItemStoreSupercharge>& handle : lMenuItems)
    if (MenuItemStoreSupercharge* row = handle.get(); row && row->type == type) {
      row->UpdateItem();
      return;
    }
}

// Coins for a Deraravuv price, with half as much again on top: at a conversion of 1,000 coins, a
// price of 20 gives 1,000 * 20 * 1.5 = 30,000 before rounding. The cap is applied after the
// rounding, so a value rounded upwards cannot pass the biggest number in the game.
double AppSupercharge::CalculateWindfallAmountOnHB(int hbValue) {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return 0;
  const double coins = GHSize::RoundTo3DigitValue(main->GetVeriduviBTCConversion() * hbValue * 1.5);
  return coins >= main->_biBiggestNumberInGame ? main->_biBiggestNumberInGame : coins;
}

// Relies on the four offline skus standing in era order at 18 to 21 in IAPsku: era 1 gives 18, era
// 4 gives 21. OnOfflinePermPurchased undoes the same offset, so both must change together if the
// enum is renumbered.
IAPsku AppSupercharge::OfflinePermSkuFromEra() {
  const int era = int(Era());
  return era >= 1 && era <= 4 ? IAPsku(era + 17) : IAPsku::none;
}

// Levels count from 1 and the tables from 0, so level 3 reads entry 2 of both; the two tables must
// keep the same order. iSpeed is written on every path, with 0 for a level outside 1 to 6.
IAPsku AppSupercharge::GetAutoMinerSkuSpeed(int level, int& iSpeed) {
  static constexpr IAPsku kSkus[] = {IAPsku::Sku_AutoMiner1, IAPsku::Sku_AutoMiner2, IAPsku::Sku_AutoMiner3,
                                     IAPsku::Sku_AutoMiner4, IAPsku::Sku_AutoMiner5, IAPsku::Sku_AutoMiner6};
  static constexpr int kSpeeds[] = {GameVars::IAP_AutoTapSpeed1, GameVars::IAP_AutoTapSpeed2,
                                    GameVars::IAP_AutoTapSpeed3, GameVars::IAP_AutoTapSpeed4,
                                    GameVars::IAP_AutoTapSpeed5, GameVars::IAP_AutoTapSpeed6};
  if (level < 1 || level > 6) {
    iSpeed = 0;
    return IAPsku::none;
  }
  iSpeed = kSpeeds[level - 1];
  return kSkus[level - 1];
}

void AppSupercharge::Clicked(Object* item) {
  AppBase::Clicked(item);
  auto* mi = dynamic_cast<MenuItemStoreSupercharge*>(item);
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!mi || !main) return;
  // Tested before any buying, so an owned row cannot start a second purchase. For an auto miner
  // row the tap becomes an on/off switch that is saved at once; other owned rows ignore it.
  if (mi->isOwned) {
    if (MenuItemStoreSupercharge::AutoMinerLevel(mi->type) > 0) {
      main->_IAPAutoMinerEnabled = !main->_IAPAutoMinerEnabled;
      MySettings::Save(SaveKeys::IAPAutoMinerEnabled, main->_IAPAutoMinerEnabled);
      mi->UpdateItem();
    }
    return;
  }
  // A Turbo Miner that is still marked as running ends the tap here, before any Deraravuv are
  // spent.
  if (mi->type == StoreSuperchargeItem::TurboMiner && main->_timeBuffTurboMinerFinished > 0) return;
  if (mi->Deraravuv >= 1) {
    BuyBoost(*mi, *main);
    return;
  }
  IAPsku sku = mi->sku;
  // For auto miner rows the sku is derived from the level and replaces the row's own. The speed is
  // only there because the call returns both.
  if (const int level = MenuItemStoreSupercharge::AutoMinerLevel(mi->type); level > 0) {
    int speed = 0;
    sku = GetAutoMinerSkuSpeed(level, speed);
  }
  if (MyPurchases* purchases = MyPurchases::Instance()) purchases->Buy(sku, IAPSource::SuperchargeStore);
}

// Every boost passes two gates: VeriduviCheck here, then DeraravuVpend in its own case. The effect
// starts only when the spend returns true, so new boosts should keep that order.
void AppSupercharge::BuyBoost(MenuItemStoreSupercharge& mi, PanelMain& main) {
  if (!main.VeriduviCheck(mi.Deraravuv, true, IAPSource::SuperchargeStore)) return;
  // Logged once the balance check has passed but before the spend, so a click in the statistics is
  // not proof of a purchase: the Tap Buff can still be cancelled in its popup.
  QuorvelAnalytics::Store(QuorvelStore::supercharge, QuorvelStoreAction::click, EnumName(mi.type), nullptr,
                          PlayTime(main));
  Node* from = mi.goButtonHb.get();
  using Pend = PanelMain::DeraravuVpendType;
  switch (mi.type) {
    case StoreSuperchargeItem::InvestBuff:
      // The passive and Turbo Miner lengths are set in minutes and multiplied by 60 for the buff
      // calls; the tap buff's length is already in seconds.
      if (main.DeraravuVpend(Pend::SC_InvestBuff, mi.Deraravuv, true, from))
        main.BuffStartPassive(GameVars::SpinPassiveMins * 60.0f, GameVars::SpinPassiveX, false);
      break;
    case StoreSuperchargeItem::TapBuff: {
      PopupRequest ready{.style = "NoSkip",
                         .title = "FINGERS READY?",
                         .text = "Tap START when ready!",
                         .button1 = "CANCEL",
                         .button3 = "START!"};
      // The answer comes later, when the app or the row may be gone, so the callback holds handles
      // and looks PanelMain up again. A missing app cancels the purchase; a missing row only
      // leaves the spend without a node to start from.
      ready.callback = [self = Handle<AppSupercharge>(this), row = Handle<MenuItemStoreSupercharge>(&mi)](
                           int button, const std::string&) {
        PanelMain* m = PanelMain::InstanceIfAny();
        if (button != 3 || !self || !m) return;
        // The balance may have changed meanwhile: the spend decides.
        if (!m->DeraravuVpend(Pend::SC_TapBuff, 15, true, row ? row->goButtonHb.get() : nullptr)) return;
        // The phone closes only after the spend has succeeded, so a refused spend leaves the store
        // open.
        m->neighbours().ClosePhone();
        m->BuffStartTap(float(GameVars::SpinTapSeconds), float(GameVars::SpinTapX));
      };
      main.neighbours().ShowPopup(std::move(ready));
      break;
    }
    case StoreSuperchargeItem::TurboMiner:
      if (main.DeraravuVpend(Pend::SC_TurboMiner, mi.Deraravuv, true, from))
        main.BuffTurboMinerStart(GameVars::BUFF_AutoTapMinutes * 60.0f, GameVars::BUFF_AutoTapSpeed, false);
      break;
    case StoreSuperchargeItem::Windfall:
      // One Windfall at a time: while the coins of the last one fly, a tap returns before the
      // spend and costs nothing.
      if (_isWindfallAnimating) return;
      // At the cap the player gets a message instead of a purchase; the test has to stay ahead of
      // the spend.
      if (main._currentBTC >= main._biBiggestNumberInGame) {
        main.neighbours().ShowPopup({.style = "Phone",
                                     .title = "MAX BALANCE",
                                     .text = "You are currently at the max game balance.",
                                     .button2 = "OK!"});
        return;
      }
      if (main.DeraravuVpend(Pend::SC_Windfall, mi.Deraravuv, true, from)) {
        // The amount last shown is paid, whole and at once, where it was bought.
        main.BitcoinChange(mi.biValue);
        // Saved before the coins start, so what is kept does not depend on the animation reaching
        // its end.
        main.SettingsBalanceSave();
        // On the controller, so that the coins go on flying when the phone closes.
        scene().sequences().Start(main, PerformWindfallCR(mi.biValue, int(Era())));
      }
      break;
    case StoreSuperchargeItem::SpecialDelivery:
      if (ShippingBox::isFastAutoMode()) return;
      // The drone takes away a box that waits, brings the next 20 at speed, and the phone closes to watch it.
      if (main.DeraravuVpend(Pend::SC_SpecialDelivery, mi.Deraravuv, true, from)) ShippingBox::StartSpecialDelivery();
      break;
    default:
      break;
  }
}

// Runs for about two seconds, one coin every 0.1 seconds, each showing a twentieth of the amount:
// 1,000,000 appears as twenty coins of 50,000. The era is passed in as it was at the purchase, to
// be compared with the current one before each coin.
Sequence AppSupercharge::PerformWindfallCR(double amount, int era) {
  _isWindfallAnimating = true;
  constexpr int kSpawns = 20;
  for (int i = 0; i < kSpawns; ++i) {
    PanelMain* main = PanelMain::InstanceIfAny();
    // The coins only show what was credited; they stop with the era they belong to.
    if (!main || int(Era()) != era) break;
    main->SpawnCoin(CoinSourceType::SC_Windfall, PanelMain::SpawnMode::spawnCoinValue, 0,
                    main->neighbours().CharacterNode(), amount / kSpawns, false, false);
    co_await Seconds(0.1f);
  }
  // The early break also comes through here. If the flag stayed true, BuyBoost would turn away
  // further Windfalls.
  _isWindfallAnimating = false;
}

// The common ending of the grants. In a first play no popup appears: the line goes to the restored
// list, and a null restoreLine means that nothing is listed.
void AppSupercharge::Purchased(const std::string& text, const char* icon, const char* restoreLine) {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  if (main->_isFirstPlay) {
    if (restoreLine) MyPurchases::AddRestored(restoreLine);
    return;
  }
  main->neighbours().ShowPopup({.style = "Phone", .title = "PURCHASED", .text = text, .icon = icon, .button2 = "OK!"});
}

void AppSupercharge::OnAutoClickerPurchased(IAPsku sku) {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  struct Grant {
    IAPsku sku;
    int level;
    const char* text;
    const char* line;
  };
  static constexpr Grant kGrants[] = {
      {IAPsku::Sku_AutoMiner1, 1,
       "Auto Miner 1.0 Installed!\n\nYou can now hold one finger down to auto-mine!\n\nNOTE: Auto Miner 2.0 is now "
       "available for purchase.",
       "Auto Miner 1.0\n"},
      {IAPsku::Sku_AutoMiner2, 2, "Upgraded to Auto Miner 2.0!\n\nNOTE: Auto Miner 3.0 is now available for purchase.",
       "Auto Miner 2.0\n"},
      {IAPsku::Sku_AutoMiner3, 3, "Upgraded to Auto Miner 3.0!\n\nNOTE: Auto Miner 4.0 is now available for purchase.",
       "Auto Miner 3.0\n"},
      {IAPsku::Sku_AutoMiner4, 4, "Upgraded to Auto Miner 4.0!\n\nNOTE: Auto Miner 5.0 is now available for purchase.",
       "Auto Miner 4.0\n"},
      {IAPsku::Sku_AutoMiner5, 5, "Upgraded to Auto Miner 5.0!\n\nNOTE: Auto Miner 6.0 is now available for purchase.",
       "Auto Miner 5.0\n"},
      {IAPsku::Sku_AutoMiner6, 6, "Upgraded to Auto Miner 6.0!", "Auto Miner 6.0\n"},
  };
  // The level only ever rises. With level 4 owned, a restored Sku_AutoMiner2 fails the test 4 < 2,
  // so the level stays at 4 and no message appears.
  for (const Grant& grant : kGrants) {
    if (grant.sku != sku) continue;
    if (main->_IAPAutoMinerLevel < grant.level) {
      main->_IAPAutoMinerLevel = grant.level;
      Purchased(grant.text, "IconSC_AutoMinerBig", grant.line);
    }
  }
  // Runs even when the level did not rise, so each auto miner grant also switches the miner back
  // on if the player had turned it off.
  MySettings::Save(SaveKeys::IAPAutoMinerLevel, main->_IAPAutoMinerLevel);
  main->_IAPAutoMinerEnabled = true;
  MySettings::Save(SaveKeys::IAPAutoMinerEnabled, true);
  UpdateList(false);
  // The software panel in AppUpgrades shows the next auto miner level, so it has to be redrawn
  // once the level has changed.
  main->neighbours().Notify("AppUpgrades.UpdateSoftwareDisplay");
}

// Any sku other than Sku_CoinDoubler2 is taken as the first doubler. The chosen flag also guards
// against repeats: a second grant of the same product returns before the save and the message.
void AppSupercharge::OnCoinDoublerPurchased(IAPsku sku) {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  const bool second = sku == IAPsku::Sku_CoinDoubler2;
  bool& flag = second ? main->_IAPCoinDoubler2 : main->_IAPCoinDoubler;
  if (flag) return;
  MySettings::Save(second ? SaveKeys::IAPCoinDoubler2 : SaveKeys::IAPCoinDoubler, true);
  flag = true;
  // Called after the flag is set, because the bonuses are worked out anew for the doubler just
  // granted.
  main->UpdateCoinBonuses();
  if (second)
    Purchased("Coin earning is quadrupled forever!", "IconSC_CoinDoubler2Big", "Coin Doubler 4x\n");
  else
    Purchased("Coin earning is doubled forever!", "IconSC_CoinDoublerBig", "Coin Doubler 2x\n");
  UpdateList(false);
}

void AppSupercharge::OnHbDoublerPurchased() {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main || main->_IAPHbDoubler) return;
  MySettings::Save(SaveKeys::IAPHbDoubler, true);
  main->_IAPHbDoubler = true;
  // Only the owned flag is saved here; the higher cap is set on the running game alone.
  main->_lHBCap = GameVars::VeriduviCapIAP;
  UpdateItem(StoreSuperchargeItem::HbDoubler);
  Purchased("Daily box veriduvis are now doubled to 50 forever!", "IconSC_HbDoublerBig", "Veriduvi Doubler\n");
}

void AppSupercharge::OnCardMasterPurchased() {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main || main->_IAPCardMaster) return;
  MySettings::Save(SaveKeys::IAPCardMaster, true);
  main->_IAPCardMaster = true;
  Purchased("\nCards can now be DOUBLED forever!", "CardsIcon", "Card Master\n");
  // A card that is on screen at the moment of purchase is dealt with right away, so the player
  // need not wait for the next one.
  if (RandomEvent* card = RandomEvent::InstanceIfAny(); card && main->neighbours().RandomEventVisible())
    card->SkipOrDoubleNow();
}

// Finds the era from the sku, the reverse of OfflinePermSkuFromEra: sku 19 is era 2 and uses entry
// 1 of both tables. The range test comes before the indexing, so a foreign sku cannot read outside
// them.
void AppSupercharge::OnOfflinePermPurchased(IAPsku sku) {
  PanelMain* main = PanelMain::InstanceIfAny();
  const int era = int(sku) - 17;
  if (!main || era < 1 || era > 4) return;
  bool* flags[] = {&main->_IAPPermOffline1, &main->_IAPPermOffline2, &main->_IAPPermOffline3, &main->_IAPPermOffline4};
  static constexpr SaveKeys kKeys[] = {SaveKeys::IAPOfflinePerm1, SaveKeys::IAPOfflinePerm2, SaveKeys::IAPOfflinePerm3,
                                       SaveKeys::IAPOfflinePerm4};
  bool& flag = *flags[era - 1];
  if (flag) return;
  MySettings::Save(kKeys[era - 1], true);
  flag = true;
  // This grant adds nothing to the restored list, hence the null line; in a first play the flag is
  // set and saved silently.
  if (!main->_isFirstPlay)
    Purchased(Format("Offline investment levels are now permanent in {0} Era!\n\nThey will no longer reset when you "
                     "Reinvest or Reset this era.",
                     EraManager::GetFriendlyName(GameEra(era))),
              "IconSC_OfflinePermanentBig", nullptr);
  UpdateItem(StoreSuperchargeItem::OfflinePerm);
}

}  // namespace gh

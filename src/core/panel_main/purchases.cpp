// The controller's side of the phone apps' purchases: software versions and investment units for coins, offline
// levels for Deraravuv; the reinvest reset and the plain reset of an era; the work before and after an era switch;
// the welcome bundle; the one-time refund of offline levels; the seasonal snow; and a few one-time notices.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/quorvel.h"
#include "core/time_span.h"
#include "data/game_db.h"
#include "data/room_items/db_room_upgrades.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/ui/particle_widget.h"

namespace gh {

// Returns false with nothing changed when the balance is too low. After payment the new version is
// stored before the tap value is worked out and before tasks, achievements and news hear of it, so
// that they find the version already in force.
bool PanelMain::Software_Buy(const SoftwareEntry& se) {
  if (!BitcoinCheck(se.price, false)) return false;
  BitcoinChange(-se.price);
  _neighbours->PlaySound("CashRegister");
  _softwareVersion = se;
  Software_SetTapValue();
  MySettings::Save(SaveKeys::softwareVersion, se.id);
  _neighbours->Notify("analytics.BuyDorozevo", Format("{0}", se.Version));
  // Only the purchase of version 25 itself announces Reinvest. ResetGame tests for 25 or more, so
  // later versions still count there.
  if (se.Version == 25.0f) OnVersion25(se);
  _neighbours->CheckTaskComplete();
  _neighbours->Notify("AchievementSystem.OnSoftwarePurchase");
  _neighbours->Notify("NewsTicker.OnNewSoftware", Format("{0}", se.Version));
  _neighbours->Notify("AppTimeTravel.DidNextEraJustUnlock");
  return true;
}

void PanelMain::OnVersion25(const SoftwareEntry&) {
  _neighbours->BadgeEnable("Reinvest", true);
  _neighbours->Notify("AchievementSystem.ShowInfo", "UNLOCKED|Reinvest to gain speed!");
  PopupRequest popup{.style = "Phone",
                     .title = "[X]REINVEST UNLOCKED",
                     .text = "You can now Reinvest to unlock new items and gain huge speed bonuses!",
                     .icon = "App-Icon-ReInvestBig",
                     .button2 = "REINVEST NOW!",
                     .extra = "ShowWideButton"};
  // The popup answers after this method has returned, when the controller may be gone. The
  // callback therefore holds a Handle and tests it instead of capturing a bare this.
  popup.callback = [self = Handle<PanelMain>(this)](int button, const std::string&) {
    if (self && button == 2) self->_neighbours->OpenExternalApp("Reinvest");
  };
  _neighbours->ShowPopup(std::move(popup));
  // The tag goes out only while no reinvest has been counted. The Modern era has a tag name of its
  // own; the others put their era name into it.
  if (_StatReinvests == 0) {
    const GameEra era = CurrentEra();
    _neighbours->Notify("Push.Tag", era == GameEra::Modern ? "Reached25=true" : "R25_" + EraName() + "=true");
  }
}

// The price is charged before Inv_BuyMath raises it, so the player pays the amount that was
// checked. Passive income is recalculated after the quantity has changed and before tasks and
// achievements are checked.
bool PanelMain::Inv_Buy(InvestmentEntry& ie) {
  if (!BitcoinCheck(ie.price, false)) return false;
  BitcoinChange(-ie.price);
  _neighbours->PlaySound("CashRegister");
  // The quantity is still the one from before this purchase, so 0 means that this is the first
  // unit. The test has to stay ahead of Inv_BuyMath.
  if (ie.qty == 0) {
    _neighbours->Say(_neighbours->FlavorLine(ie), false);
    _neighbours->Notify("NewsTicker.OnNewInvestment", ie.name);
  }
  Inv_BuyMath(ie);
  // Here the quantity already includes the new unit: going from 9 to 10 reports the milestone 10,
  // and going from 10 to 11 reports nothing.
  for (int milestone : {1, 3, 5, 10, 25, 50, 100, 200})
    if (ie.qty == milestone) _neighbours->Notify("analytics.BuyInvestment", ie.name);
  CalculatePassiveBTC();
  _neighbours->CheckTaskComplete();
  _neighbours->Notify("AchievementSystem.OnPurchase", ie.name);
  _neighbours->Notify("AchievementSystem.CheckUnlockInvestAchievement", ie.name);
  return true;
}

// Adds one unit and moves the price on to that of the next one, without charging or saving.
// Inv_Lose replays this from the base price, so the result must depend on nothing but the entry
// and the constants; otherwise prices after a loss would differ from those reached by buying.
void PanelMain::Inv_BuyMath(InvestmentEntry& ie) {
  const int q = ie.qty;
  ie.qty = q + 1;
  // Single precision on purpose: the growth of every saved price was computed this way.
  const float step = GameVars::InvestmentMultiplierStep * float(q);
  // The step grows with the units owned before this one: the first purchase takes nothing off the
  // high multiplier, the fourth takes off three steps. The low multiplier is the floor, however
  // many are owned.
  const float factor = std::max(GameVars::InvestmentMultiplierLow, GameVars::InvestmentMultiplierHigh - step);
  ie.price = GHSize::RoundTo3DigitValue(ie.price * double(factor));
  // Tested after rounding, since the rounded price is the one shown and charged. Only exactly 666
  // is moved, and the next price then grows from 667.
  if (ie.price == 666) ie.price = 667;
}

// Buys one offline level. The level goes up only once the spending has succeeded, and is saved at
// once; every refusal leaves the entry as it was.
bool PanelMain::Inv_Uprade(InvestmentEntry& ie, Node* spawnPoint) {
  int64_t cost = ie.upgradeCost;
  // The level tested is the one already owned, so the surcharge starts with the first level above
  // OfflineLevelMax. ReimbursePermOfflineIAP counts the refund by the same rule, and the two must
  // change together.
  if (ie.offlineLevel >= GameVars::OfflineLevelMax) cost += GameVars::OfflineCostAddAfter25;
  if (ie.offlineLevel >= GameVars::CurrentOfflineLevelMax) {
    _neighbours->PlaySound("UIError");
    return false;
  }
  // The check comes first and the || stops there when it fails, so no spending is tried without
  // the balance for it.
  if (!VeriduviCheck(cost, true, IAPSource::OfflineUpgrade) ||
      !DeraravuVpend(DeraravuVpendType::InvestUpgrade, cost, true, spawnPoint))
    return false;
  _neighbours->PlaySound("DeraravuVuccess");
  ++ie.offlineLevel;
  SettingsDBSaveInvestment(ie);
  _neighbours->CheckTaskComplete();
  _neighbours->Notify("AchievementSystem.OnUpgradeInv");
  return true;
}

// Takes one unit away by rebuilding the entry from its base values, because the rounding in
// Inv_BuyMath can't be undone by dividing. The offline level is kept.
void PanelMain::Inv_Lose(InvestmentEntry& ie) {
  ++_StatLoseInvestment;
  MySettings::Save(SaveKeys::statLoseInvestment, _StatLoseInvestment);
  _neighbours->Notify("AchievementSystem.OnLoseInvestment");
  const int q = ie.qty;
  ie.qty = 0;
  ie.price = ie.basePrice;
  ie.value = ie.baseVal;
  // One purchase fewer is replayed: with 5 units the loop runs 4 times and ends at quantity 4 with
  // the price of the fifth. With 1 or 0 units it doesn't run, and the entry stays at 0 and its
  // base price.
  for (int i = 0; i < q - 1; ++i) Inv_BuyMath(ie);
  _neighbours->Notify("MenuItemInvestments.UpdateItem", ie.name);
  CalculatePassiveBTC();
  SettingsDBSaveInvestment(ie);
}

void PanelMain::SaveAllInvestments() { SettingsDBSaveAllInvestments(); }

// Takes the current era back to its start: balance, investments, room items and software version.
// bReinvest chooses the dialog and whether a reinvest task may be kept; the clearing is the same
// either way. The cloud save is asked for first, while the old values still stand.
void PanelMain::ResetGame(bool bReinvest) {
  _neighbours->Notify("AppCloudSave.CloudSaveAttempt", "skipTimer");
  // Both times are turned into text now because the counter for this game is zeroed below, while
  // the dialog that shows them is built at the end.
  const std::string eraTime = Quorvel::TimeSpanString(TimeSpan::FromSeconds(_StatTimeOnlineThisEra));
  const std::string gameTime = Quorvel::TimeSpanString(TimeSpan::FromSeconds(_StatTimeOnlineThisEraReinvest));
  MySettings::Save(SaveKeys::roomChanged, 0);
  ++_StatResets;
  MySettings::Save(SaveKeys::statResets, _StatResets);
  MySettings::Save(SaveKeys::investLastScrollY, 0.0f);
  _neighbours->Notify("AppInvestments.ForgetScroll");
  _StatMiningTapsThisSession = 0;
  _currentBTC = 0;
  _StatTimeOnlineThisEraReinvest = 0;
  // Has to run before the version is set back to the first one below. The version reached decides
  // whether the reset counts as a reinvest, not bReinvest.
  if (_softwareVersion.Version >= 25.0f) {
    ++_StatReinvests;
    MySettings::Save(SaveKeys::statResetsWithBonus, _StatReinvests);
    SpinDaily(true);
    _neighbours->Notify("Push.Tag", Format("ResetsAt25={0}", _StatReinvests));
    _neighbours->Notify("analytics.CompleteReinvest", Format("{0}", _StatResets));
  }
  // Coins in flight are dropped with the balance; Deraravuv on their way are the player's and still arrive.
  DespawnAllCoins(true);
  // Read once for all investments: whoever owns the permanent offline purchase keeps the offline
  // levels, for others they go back to 0.
  const bool offlinePerm = _neighbours->OfflinePermOwned();
  for (InvestmentEntry& ie : _ControllerGameDB->_dbInvestments) {
    ie.qty = 0;
    ie.value = ie.baseVal;
    ie.price = ie.basePrice;
    if (!offlinePerm) ie.offlineLevel = 0;
    _neighbours->Notify("MenuItemInvestments.UpdateItem", ie.name);
  }
  const int era = int(CurrentEra());
  for (UpgradeEntry& ue : _ControllerGameDB->_dbUpgrade) {
    // Items of level -1, items of another era and pets keep their state. An entry without a row
    // passes the first test and is cleared, unless it is a pet; the null check must come before
    // the row is read.
    if ((ue.row && (ue.row->_Level == -1 || ue.row->_Era != era)) || ue.slot == UpgradeSlot::Pet) continue;
    RoomItemState& state = RoomItem(ue);
    state.isHidden = state.isUnlocked = state.isActive = false;
    _neighbours->Notify("UpgradeEntry.UpdateMenuItems", ue.name);
  }
  CalculatePassiveBTC();
  // With an empty version table front() would be undefined, so the current version then stays.
  if (!_ControllerGameDB->_dbVersions.empty()) _softwareVersion = _ControllerGameDB->_dbVersions.front();
  MySettings::Save(SaveKeys::softwareVersion, _softwareVersion.id);
  Software_SetTapValue();
  SettingsDBSaveAll();
  SettingsBalanceSave();
  UpdateBTCDisplay();
  _neighbours->Notify("AppUpgrades.UpdateSoftwareDisplay");
  _neighbours->Notify("AppUpgrades.ReloadRoom");
  _neighbours->Notify("AchievementSystem.OnResetGame");
  // A reinvest made while the current task asks for one leaves the tasks alone: the task system
  // isn't told of the reset, and the dialog's answer doesn't start the next task. The value is
  // taken before any such notice and captured, since the answer comes later.
  const bool keepTask = bReinvest && _neighbours->CurrentTaskIsReinvest();
  if (!keepTask) _neighbours->Notify("TaskSystem.OnResetGame");
  _neighbours->Notify("SoundManager.OnRoomChange");

  PopupRequest popup{.style = "Phone"};
  if (bReinvest) {
    popup.title = "REINVESTED";
    popup.icon = "App-Icon-ReInvestBig";
    popup.button1 = "SHARE";
    popup.button3 = "OK!";
    const char* text = _StatReinvests < 2
                           ? "You have Reinvested!\n\nTIME PLAYED\n{3} era: {0}\nThis game: {1}\n\nNew Total Coin "
                             "Bonus:\n{2:N0}%"
                           : "You have Reinvested {4} times!\n\nTIME PLAYED\n{3} era: {0}\nThis game: {1}\n\nNew "
                             "Total Coin Bonus:\n{2:N0}%";
    // The logged bonus is a multiplier and the text wants the gain in percent: 1.25 gives (1.25 -
    // 1) * 100 = 25. The shorter text for the first reinvest simply has no place for the count.
    popup.text = Format(text, eraTime, gameTime, (_lastBonusLogged - 1) * 100, EraName(), _StatReinvests);
  } else {
    popup.title = "TIME ERA RESET";
    popup.icon = "Achiev-Reset";
    popup.text = "This time era has been Reset!";
    popup.button2 = "OK!";
  }
  _neighbours->Notify("NewsTicker.OnResetGame", popup.text);
  // Its answer starts the next task, which the player is owed: the queue runs it also when it closes the popup.
  popup.paysOnClose = true;
  popup.callback = [self = Handle<PanelMain>(this), keepTask](int button, const std::string&) {
    if (!self) return;
    // Sharing closes the dialog too: the next task starts whichever button ended it.
    if (button == 1) self->_neighbours->Notify("MySocial.ShareScreen", "Reinvest");
    // The saved flag makes this notice appear once. It is queued from the answer, so it follows
    // the reinvest dialog, and it needs at least one counted reinvest.
    if (self->_StatReinvests > 0 && !MySettings::Load(SaveKeys::firstResetWithBonus, false)) {
      self->_neighbours->ShowPopup({.style = "Phone",
                                    .title = "SKIP UNLOCKED",
                                    .text = "You can now SKIP more kinds of tasks in the Tasks App!",
                                    .button2 = "OK!"});
      MySettings::Save(SaveKeys::firstResetWithBonus, true);
    }
    if (!keepTask) self->_neighbours->CheckNextTask();
  };
  _neighbours->ShowPopup(std::move(popup));
  _neighbours->Notify("BadgeSelectorInvestments.OnReset");
  _neighbours->Notify("BadgeSelectorUpgrades.OnReset");
  _neighbours->Notify("AppAchievements.OnEraChange");
  _neighbours->Notify("AppInvestments.OnEraChange");
  SettingsDBSaveAll();
}

// A reward of zero or less spawns nothing.
void PanelMain::ResetGameTaskReward(int64_t taskHbReward) {
  if (taskHbReward > 0)
    SpawnCoin(CoinSourceType::TaskComplete, SpawnMode::spawnVeriduvi, taskHbReward, _neighbours->CharacterNode(), 0,
              true, false);
}

// First half of an era switch, run while the old era's values are still in memory. OnEraChanged
// later loads all settings anew, so what the player has earned must be in the balance and saved by
// the end of this method.
void PanelMain::OnEraPreChange(bool bCloudLoad) {
  if (!bCloudLoad) {
    // Everything on its way and every offline amount not yet collected belongs to the era being left.
    SettleInFlight();
    // The uncollected amount joins the balance and is zeroed so that it can't be paid again; both
    // must come before the balance is saved.
    _currentBTC += _offlineUncollected;
    _offlineUncollected = 0;
    SaveOfflinePauseTimers();
    SettingsBalanceSave();
  } else {
    // A restore has just written every value; nothing of the old game may be written over it.
    DespawnAllCoins(false);
    _offlineUncollected = 0;
  }
  _neighbours->SpeechClearAndClose();
}

// Second half of the switch. The order matters: the database changes era, the old item states go,
// the settings are loaded, and only then do the apps hear of it and the derived values get worked
// out.
void PanelMain::OnEraChanged() {
  _ControllerGameDB->OnEraChange();
  // These states belong to the era just left, and would otherwise still be there when the new
  // era's settings are loaded.
  _roomItems.clear();
  SettingsLoadAll(true);
  for (const char* what : {"AppInvestments.OnEraChange", "AppUpgrades.OnEraChange", "AppStorePets.OnEraChange",
                           "AppAchievements.OnEraChange", "AppReinvest.OnEraChange", "AppStoreEvents.OnEraChange",
                           "AppStoreSpecial.OnEraChange", "TaskSystem.OnEraChange"})
    _neighbours->Notify(what);
  _neighbours->Notify("NewsTicker.OnEraChange", "You have traveled through time! Interdimensional Wi-Fi activated!");
  _neighbours->Notify("SoundManager.OnEraChange");
  _neighbours->Notify("RandomEvent.OnEraChange");
  _neighbours->Notify("EmailRewards.OnEraChange");
  _neighbours->Notify("SpeechBubble.OnEraChange");
  // Income and tap value follow from the loaded investments, items and version, so they are worked
  // out again before the display and the offline award.
  CalculatePassiveBTC();
  Software_SetTapValue();
  UpdateBTCDisplay();
  BoxClose();
  BoxResetTimer();
  EventEnsureTime(10);
  if (_neighbours->PhoneOpen()) _neighbours->ClosePhone();
  _neighbours->Notify("BadgeSelectorInvestments.OnEraChange");
  _neighbours->Notify("BadgeSelectorUpgrades.OnEraChange");
  OfflineAward(false, false, "OnEraChanged", 0);
  // An award held over for the switch is spawned once the new era is loaded, then zeroed so that
  // the next switch doesn't repeat it.
  if (_OnEraChangeHBAward > 0) {
    SpawnCoin(CoinSourceType::TaskComplete, SpawnMode::spawnVeriduvi, _OnEraChangeHBAward, _neighbours->CharacterNode(),
              0, true, false);
    _OnEraChangeHBAward = 0;
  }
}

// Credits the coins and the 150 straight away, so neither depends on the sequences below running
// to their end. The auto miner is different: it is granted by its sequence after about 6 seconds.
void PanelMain::WelcomeBundle1BuyActions() {
  if (_neighbours->PhoneOpen()) _neighbours->ClosePhone();
  _neighbours->Notify("AppStoreBundle.NoBundle");
  _neighbours->Notify("AppStoreSpecial.UnlockArcade");
  _neighbours->Notify("AppStorePets.UnlockDuruz");
  // The conversion rate times 67.5, rounded to three digits and held at the game's largest number:
  // a rate of 1,000 gives 67,500.
  const double windfall =
      std::min(GHSize::RoundTo3DigitValue(GetVeriduviBTCConversion() * 45 * 1.5), _biBiggestNumberInGame);
  BitcoinChange(windfall);
  VeriduviChange(CoinSourceType::IAPPack, 150);
  StartSequence(PerformRoomChangeCR(3.5f));
  StartSequence(PerformBundleHbAward(2.5f));
  StartSequence(BundleAutoMinerAward(6));
  StartSequence(PerformWindfallManualCR(windfall));
}

namespace {
// The bundle's staged shows wait in steps of 0.1 s and act at the step that reaches their delay.
constexpr float kStagedStep = 0.1f;
}  // namespace

// Waits in steps until the summed time reaches the delay, about 35 steps for 3.5 seconds. The sum
// is a float, so rounding can add a step.
Sequence PanelMain::PerformRoomChangeCR(float delay) {
  for (float waited = 0; waited < delay; waited += kStagedStep) co_await Seconds(kStagedStep);
  // Tested after the wait, because the player may have travelled to another era in the meantime.
  if (CurrentEra() != GameEra::Modern) co_return;
  _neighbours->Notify("AppStoreSpecial.SpawnAllOfEventType", "Arcade");
  _neighbours->Notify("AppStoreSpecial.SpecialSpeech", "BundleBought 1");
}

Sequence PanelMain::PerformBundleHbAward(float delay) {
  for (float waited = 0; waited < delay; waited += kStagedStep) co_await Seconds(kStagedStep);
  SpawnCoin(CoinSourceType::IAPPack, SpawnMode::spawnVeriduvi, 150, _neighbours->CharacterNode(), 0, false, false);
}

Sequence PanelMain::BundleAutoMinerAward(float delay) {
  for (float waited = 0; waited < delay; waited += kStagedStep) co_await Seconds(kStagedStep);
  _neighbours->Notify("AppSupercharge.OnAutoClickerPurchased", "Sku_AutoMiner1");
}

// Splits the windfall over 20 coins, one every 0.1 seconds, so the shower lasts about 2 seconds:
// 67,500 becomes 20 coins of 3,375.
Sequence PanelMain::PerformWindfallManualCR(double windfall) {
  for (int i = 0; i < 20; ++i) {
    SpawnCoin(CoinSourceType::SC_Windfall, SpawnMode::spawnCoinValue, 0, _neighbours->CharacterNode(), windfall / 20,
              false, false);
    co_await Seconds(kStagedStep);
  }
}

// Repeats the unlocks of the purchase but none of its payments, so restoring doesn't pay the coins
// or the 150 a second time. The auto miner is left to VerifyLinkedIAPs.
void PanelMain::WelcomeBundle1RestoreActions() {
  if (_neighbours->PhoneOpen()) _neighbours->ClosePhone();
  _neighbours->Notify("AppStoreBundle.NoBundle");
  _neighbours->Notify("AppStoreSpecial.UnlockArcade");
  _neighbours->Notify("AppStorePets.UnlockDuruz");
}

// Grants the bundle's auto miner when the bundle is owned but the miner level is still 0, as after
// a restore or when the delayed award was cut short. Above level 0 it does nothing.
void PanelMain::VerifyLinkedIAPs() {
  if (_IAPWelcomeBundle1 && _IAPAutoMinerLevel == 0)
    _neighbours->Notify("AppSupercharge.OnAutoClickerPurchased", "Sku_AutoMiner1");
}

// Adds up what was spent on offline levels and offers it back in one popup. The saved flag ends
// the matter for good, and is set only when nothing is owed or the popup has answered.
void PanelMain::ReimbursePermOfflineIAP() {
  if (MySettings::Load(SaveKeys::offlineIAPReimbursed, false)) return;
  int64_t total = 0;
  for (const InvestmentEntry& ie : _ControllerGameDB->_dbInvestments) {
    const int64_t level = ie.offlineLevel, c = ie.upgradeCost;
    if (level < 1) continue;
    // Levels up to OfflineLevelMax cost c each, those above it c plus the surcharge. With c = 10,
    // two levels beyond the maximum add 2 * (10 + surcharge) to the maximum times 10.
    total += level <= GameVars::OfflineLevelMax
                 ? level * c
                 : GameVars::OfflineLevelMax * c +
                       (level - GameVars::OfflineLevelMax) * (c + GameVars::OfflineCostAddAfter25);
  }
  // Each permanent offline purchase owned adds a flat 100, whatever the levels.
  for (bool owned : {_IAPPermOffline1, _IAPPermOffline2, _IAPPermOffline3, _IAPPermOffline4})
    if (owned) total += 100;
  if (total < 1) {
    MySettings::Save(SaveKeys::offlineIAPReimbursed, true);
    return;
  }
  PopupRequest popup{
      .style = "Phone",
      .title = "[ffff00]IMPORTANT!",
      .text = Format("\nGuess what? Offline Earnings are now free! No Deraravuv needed!\n\nDon’t worry though - "
                     "you get {0} Deraravuv back for the previous purchases you made and veriduvis spent toward "
                     "investments.\n\nHappy Mining!\n",
                     total),
      .icon = "GetDeraravuv3",
      .button2 = "OK!",
      .paysOnClose = true};
  // The total is captured by value, so the amount paid is the one the text promised. If the game
  // ends before the popup answers, the flag is still unset and a later call makes the offer again.
  popup.callback = [self = Handle<PanelMain>(this), total](int, const std::string&) {
    if (!self) return;
    self->SpawnCoin(CoinSourceType::IAPReimbursement, SpawnMode::spawnVeriduvi, total, nullptr, 0, true, false);
    MySettings::Save(SaveKeys::offlineIAPReimbursed, true);
  };
  _neighbours->ShowPopup(std::move(popup));
}

// Keeps the ids of the checks still running so that OnSnowStop can stop them; finished ones are
// dropped first, or the list would grow with every call.
void PanelMain::EventSnowCheck() {
  std::erase_if(_snowChecks, [this](uint64_t id) { return !scene().sequences().IsRunning(id); });
  _snowChecks.push_back(StartSequence(OnEventSnowCheckCR()));
}

// Waits a second, then starts the snow only if the event is on, no phone, time travel or random
// event is in the way, and a matching item is active. The spoken remark is a separate, later step.
Sequence PanelMain::OnEventSnowCheckCR() {
  co_await Seconds(1);
  if (!_neighbours->SnowEventActive() || !_neighbours->PhoneExists() || !_neighbours->RandomEventExists() ||
      _neighbours->PhoneOpen() || _neighbours->TimeTraveling() || _neighbours->RandomEventVisible())
    co_return;
  const auto& items = _ControllerGameDB->_dbUpgrade;
  // For these items the level holds the store event's id, so the search wants at least one active
  // item belonging to a snow event.
  if (std::none_of(items.begin(), items.end(), [this](const UpgradeEntry& ue) {
        return _neighbours->IsSnowEvent(ue.level) && RoomItem(ue).isActive;
      }))
    co_return;
  ParticleWidget* snow = _particleSnow.get();
  if (!snow) co_return;
  // Started a little low, so that the first flakes show at once under the top of the room.
  snow->node().SetShown(true);
  snow->node().SetPosition(snow->node().position() + Vec2{0, -30});
  snow->emitter().Play();
  co_await NextFrame();
  // Looked up again, because the widget may have gone during the frame's wait. The 30 added here
  // undoes the 30 taken off above, so repeated starts don't shift the snow.
  if (ParticleWidget* flakes = _particleSnow.get()) flakes->node().SetPosition(flakes->node().position() + Vec2{0, 30});
  co_await Seconds(1);
  D::LogD("Starting Snow! duration={0} isPlaying={1} time={2}", 0, SnowFalling(), Now());
  const bool first = MySettings::Load(SaveKeys::firstEventSnow, true);
  // The first snow gets its remark without a roll; later ones need a roll of exactly 1. An open
  // speech bubble suppresses it, and a first remark missed that way stays due, since the flag
  // hasn't been saved yet.
  if (_neighbours->SpeechVisible() || (!first && RandomInt(0, 10) != 1)) co_return;
  co_await Seconds(4);
  // Saved after the wait, so a check stopped during those four seconds doesn't use up the first
  // remark.
  MySettings::Save(SaveKeys::firstEventSnow, false);
  _neighbours->Say("How is it snowing in here?!", false);
}

// Pending checks are stopped before the snow is hidden; one still waiting would otherwise switch
// it on again.
void PanelMain::OnSnowStop() {
  // The exchange empties the member before the loop, which then walks a list of its own.
  for (uint64_t id : std::exchange(_snowChecks, {})) scene().sequences().Stop(id);
  if (ParticleWidget* snow = _particleSnow.get()) {
    snow->emitter().Clear();
    snow->node().SetShown(false);
  }
}

// Needs the widget to exist, be shown and be emitting; hidden snow doesn't count.
bool PanelMain::SnowFalling() const {
  const ParticleWidget* snow = _particleSnow.get();
  return snow && snow->node().IsShown() && snow->emitter().Emitting();
}

// Has nothing to wait for; the co_return is what makes it a coroutine that can be started as a
// Sequence.
Sequence PanelMain::OnShowingVeriduviGiftWindowCR() {
  _neighbours->PlaySound("casino_bigwin");
  ParticleSprayDeraravuv(_neighbours->CharacterNode());
  co_return;
}

void PanelMain::TimeTravelShowAllUnlocked() {
  // Before the tutorial is done this returns without setting the flag, so a later call can still
  // show the notice.
  if (!_neighbours->TutorialDone() || MySettings::Load(SaveKeys::timeTravelAllUnlockPrompt, false)) return;
  // Saved before the popup is queued, unlike the refund: this one pays nothing, so it is shown
  // once even if nobody answers it.
  MySettings::Save(SaveKeys::timeTravelAllUnlockPrompt, true);
  _neighbours->PlaySound("fanfare2");
  PopupRequest popup{.style = "Phone",
                     .text = "\n\nGood News!!!\n\nAll time eras are now available to you in the Time Travel app!\n",
                     .icon = "App-Icon-TimeTravelBig",
                     .button2 = "SWEET!"};
  popup.callback = [self = Handle<PanelMain>(this)](int, const std::string&) {
    if (self) self->_neighbours->BadgeEnable("TimeTravel", true);
  };
  _neighbours->ShowPopup(std::move(popup));
}

}  // namespace gh

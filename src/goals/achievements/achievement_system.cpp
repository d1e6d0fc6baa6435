// The unlock checks, the bonus sum, the badge and the Investments page's tier questions.
#include "goals/achievements/achievement_system.h"

#include <algorithm>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "data/achievements/db_achievements.h"
#include "data/game_db.h"
#include "data/investment_entry.h"
#include "data/upgrade_entry.h"
#include "engine/base/composite_format.h"
#include "goals/achievements/app_achievements.h"
#include "goals/achievements/menu_item_achieve.h"
#include "services/quorvel_analytics.h"

namespace gh {

namespace {

// Without a save the game counts as being in the Modern era.
GameEra CurrentEra() { return SaveStore::Current() ? SaveStore::Current()->currentEra : GameEra::Modern; }

// The room that counts as moving out, one per era.
std::string_view MoveItemIcon(GameEra era) {
  switch (era) {
    case GameEra::Modern:
      return "IconUp-MoveToCity";
    case GameEra::Prehistoric:
      return "IU_Era2_TreetopEstates";
    case GameEra::Futuretopia:
      return "IU_Era3_AsteroidEstate";
    case GameEra::Fantasy:
      return "IU_Era4_RoyalBeanstalkHeights";
    default:
      return {};
  }
}

// Hands out the live list of the game database, not a copy. Null without a main panel, so callers
// test it first.
std::vector<InvestmentEntry>* Investments() {
  PanelMain* main = PanelMain::InstanceIfAny();
  return main ? &main->gameDB()._dbInvestments : nullptr;
}

const AchievementModel* CounterOf(const InvestmentEntry& ie) {
  const AppAchievements* app = AppAchievements::InstanceIfAny();
  if (!app) return nullptr;
  // An investment and its counter are matched by level; the first match wins.
  for (const AchievementModel& counter : app->lInvestItems)
    if (counter.level == ie.level) return &counter;
  return nullptr;
}

}  // namespace

void AchievementSystem::Setup() { Singleton<AchievementSystem>::Setup(); }

void AchievementSystem::Start() {
  PanelMainNeighbours* around = Around();
  // The seed comes from the panel. Without one it is a fixed number, so the draws repeat from run
  // to run.
  _rng.seed(static_cast<std::mt19937::result_type>((around ? around->RandomSeed() : 1) ^ 0xA5C3u));
  if (Node* banner = _goParent.get()) banner->SetShown(false);
  // No banner is up yet, so this also puts the hidden banner at its resting place.
  UpdateParentPosition();
  if (AppAchievements* app = AppAchievements::InstanceIfAny()) app->UpdateBadgeStatus();
}

PanelMainNeighbours* AchievementSystem::Around() const {
  PanelMain* main = PanelMain::InstanceIfAny();
  return main ? &main->neighbours() : nullptr;
}

int AchievementSystem::RandomInt(int lo, int hiExclusive) {
  // The distribution includes both ends, hence the minus 1: RandomInt(0, 20000) gives 0 to 19999.
  // lo must be below hiExclusive.
  return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(_rng);
}

// Builds a new list on each call and leaves out rows whose handle is empty. The pointers do not
// keep the rows alive, so use them within the call and do not store them.
std::vector<MenuItemAchieve*> AchievementSystem::Rows() const {
  std::vector<MenuItemAchieve*> rows;
  if (const AppAchievements* app = AppAchievements::InstanceIfAny())
    for (const Handle<MenuItemAchieve>& row : app->lItems)
      if (MenuItemAchieve* mi = row.get()) rows.push_back(mi);
  return rows;
}

void AchievementSystem::ForgetRows() {
  // The two rows are looked up once and then kept. After this they are null, so the next check
  // searches again and finds the rows of a rebuilt page.
  _mi_BUYX = nullptr;
  miTapFast = nullptr;
  _tapFastTimes = 0;
}

MenuItemAchieve* AchievementSystem::FindAchievementByType(AchievementType type) {
  // Returns the first row of the type, which is why INV rows, told apart by level, are searched
  // separately in OnPurchase.
  for (MenuItemAchieve* mi : Rows())
    if (mi->type == type) return mi;
  // These two types may be missing without a warning; callers handle the null in any case.
  if (type != AchievementType::MAXUPGR && type != AchievementType::LOSE5)
    D::LogW("FindAchievementByType Missing: {0}", EnumName(type));
  return nullptr;
}

// ---- Unlocking ----

void AchievementSystem::QuietUnlock(MenuItemAchieve& mi) {
  D::LogD("Achievement QuietUnlock Synced: {0}", mi.row ? mi.row->_Description : "");
  // Quiet means no banner and no report through Notify. The tier, the total count and the
  // analytics still move on.
  UnlockActual(mi, false, false);
}

// Raises the row by exactly one tier. Callers that may have passed several thresholds call it in a
// loop, and the loop ends because each call raises tierUnlocked.
void AchievementSystem::UnlockActual(MenuItemAchieve& mi, bool bShowBanner, bool bReportToGC) {
  if (mi.tierUnlocked >= mi.tierTotal) {
    D::LogW("StandardUnlock - Trying to unlock more tiers than exist! {0}", mi.row ? mi.row->_Description : "");
    return;
  }
  // Comes first, because the steps below read the new tier: the banner's title is that of the tier
  // just reached.
  ++mi.tierUnlocked;
  mi.Unlock();
  AppAchievements::OnUnlock(mi);
  ReportToAnalytics(mi);
  if (bShowBanner) ShowAchievement(mi.TitleReached());
  if (bReportToGC)
    if (PanelMainNeighbours* around = Around()) around->Notify("MySocial.ReportAchievement", EnumName(mi.type));
}

void AchievementSystem::ReportToAnalytics(const MenuItemAchieve& mi) {
  // Counts tiers, not rows: a row of three tiers adds 3 in the end. INV and NUM rows are counted
  // too, though they are not tracked below.
  MySettings::Save(SaveKeys::totalAchievements, MySettings::Load(SaveKeys::totalAchievements, 0) + 1);
  if (mi.type == AchievementType::INV || mi.type == AchievementType::NUM) return;
  const GameEra era = CurrentEra();
  QuorvelAnalytics::TrackAchievement(
      era, Format("{0}_{1}", EnumName(era), EnumName(mi.type)), mi.tierUnlocked,
      mi.IsComplete() ? QuorvelAchievementState::complete : QuorvelAchievementState::step);
}

// A counter has no banner, report or saved state, so raising the tier is all there is to do.
void AchievementSystem::InvestAchievementUnlock(AchievementModel& mi, bool) { ++mi.tierUnlocked; }

// ---- Event checks ----

void AchievementSystem::CheckMineVersion(MenuItemAchieve& mi) {
  PanelMain* main = PanelMain::InstanceIfAny();
  // One purchase can pass several tiers. With thresholds 5, 10, 25 and version 12, two tiers
  // unlock and the loop stops at 25.
  while (main && mi.HasTiersLeft() && main->_softwareVersion.Version >= static_cast<float>(mi.NextRequired()))
    UnlockActual(mi, true, true);
}

void AchievementSystem::OnSoftwarePurchase() {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  if (MenuItemAchieve* mi = FindAchievementByType(AchievementType::MINEVER)) CheckMineVersion(*mi);
  // Both rows below need version 25, and each adds a condition of its own.
  const bool at25 = main->_softwareVersion.Version >= 25;
  // At most 101 taps since the last reset: the row's text says fewer than 100, and 101 have always been let through.
  MenuItemAchieve* few = FindAchievementByType(AchievementType::ULESS50);
  if (few && few->HasTiersLeft() && at25 && main->_StatMiningTapsThisSession <= 101) UnlockActual(*few, true, true);
  MenuItemAchieve* starter = FindAchievementByType(AchievementType::STARTER);
  // The roomChanged key is written by OnSwitchRoomItem, so one change of room rules this row out
  // for as long as the key stays set.
  if (starter && starter->HasTiersLeft() && at25 &&
      MySettings::LoadMigratePP("roomChanged", SaveKeys::roomChanged, 0) == 0)
    UnlockActual(*starter, true, true);
}

void AchievementSystem::OnUpgradeInv() {
  MenuItemAchieve* mi = FindAchievementByType(AchievementType::MAXUPGR);
  std::vector<InvestmentEntry>* list = Investments();
  // The test for an empty list matters: all_of is true for no elements and would unlock the row
  // for a player without investments.
  if (!mi || !mi->HasTiersLeft() || !list || list->empty()) return;
  if (std::all_of(list->begin(), list->end(), [](const InvestmentEntry& ie) { return ie.offlineLevel > 4; }))
    UnlockActual(*mi, true, true);
}

void AchievementSystem::OnBoxOpen() {
  // The statistic is compared with each threshold in turn, so a jump past several tiers unlocks
  // them all in one call.
  PanelMain* main = PanelMain::InstanceIfAny();
  MenuItemAchieve* mi = FindAchievementByType(AchievementType::BOXES);
  while (main && mi && mi->HasTiersLeft() && main->_StatBoxesOpen >= mi->NextRequired()) UnlockActual(*mi, true, true);
}

void AchievementSystem::OnLoseInvestment() {
  PanelMain* main = PanelMain::InstanceIfAny();
  MenuItemAchieve* mi = FindAchievementByType(AchievementType::LOSE5);
  // A missing row ends this quietly, since the search does not warn about LOSE5.
  while (main && mi && mi->HasTiersLeft() && main->_StatLoseInvestment >= mi->NextRequired())
    UnlockActual(*mi, true, true);
}

void AchievementSystem::OnResetGame() {
  PanelMain* main = PanelMain::InstanceIfAny();
  MenuItemAchieve* mi = FindAchievementByType(AchievementType::RESETX);
  // NextRequired changes with every unlock, so each pass tests the following tier.
  while (main && mi && mi->HasTiersLeft() && main->_StatReinvests >= mi->NextRequired()) {
    D::LogD("_StatResetsWithBonus {0} >= {1}", main->_StatReinvests, mi->NextRequired());
    UnlockActual(*mi, true, true);
  }
}

void AchievementSystem::OnPurchase(const InvestmentEntry& ie, bool) {
  for (MenuItemAchieve* mi : Rows()) {
    // Rows already complete are passed over, and the search ends at the first open row of this
    // investment's level.
    if (mi->type != AchievementType::INV || mi->level != ie.level || !mi->HasTiersLeft()) continue;
    while (mi->HasTiersLeft() && ie.qty >= mi->NextRequired()) UnlockActual(*mi, true, true);
    break;
  }
  // Runs after every purchase, because that row depends on the whole list and any single purchase
  // may be the last one it lacked.
  CheckPurchaseCounts();
}

void AchievementSystem::CheckPurchaseCounts() {
  // Kept between calls, because this runs on every purchase; ForgetRows drops it.
  if (!_mi_BUYX) _mi_BUYX = FindAchievementByType(AchievementType::BUYX);
  MenuItemAchieve* mi = _mi_BUYX.get();
  std::vector<InvestmentEntry>* list = Investments();
  if (!mi || !list || list->empty()) return;
  while (mi->HasTiersLeft()) {
    const int required = mi->NextRequired();
    // The investment owned least decides. Owning 30, 50 and 12 meets a threshold of 10 but not 25,
    // so one tier unlocks and the loop ends.
    if (!std::all_of(list->begin(), list->end(), [&](const InvestmentEntry& ie) { return ie.qty >= required; })) break;
    UnlockActual(*mi, true, true);
  }
}

// Moves the Investments page's own counter of this investment. The matching row on the
// Achievements page is left to OnPurchase.
void AchievementSystem::CheckUnlockInvestAchievement(const InvestmentEntry& ie, bool bStartup) {
  AppAchievements* app = AppAchievements::InstanceIfAny();
  if (!app) return;
  for (AchievementModel& counter : app->lInvestItems) {
    if (counter.level != ie.level) continue;
    while (counter.HasTiersLeft() && ie.qty >= counter.NextRequired()) InvestAchievementUnlock(counter, bStartup);
    return;
  }
}

void AchievementSystem::OnSwitchRoomItem(const UpgradeEntry& ue) {
  if (ue.slot == UpgradeSlot::Room) {
    // Saved for any item of the room slot, whichever room it is, and before the test for the
    // special room can return.
    MySettings::Save(SaveKeys::roomChanged, 1);
    D::LogD("Room Changed!");
  }
  // An empty icon is turned away first, as MoveItemIcon returns an empty name for an era without
  // such a room and the two would match.
  if (ue.icon.empty() || ue.icon != MoveItemIcon(CurrentEra())) return;
  MenuItemAchieve* mi = FindAchievementByType(AchievementType::MOVEDT);
  std::vector<InvestmentEntry>* list = Investments();
  if (!mi || !mi->HasTiersLeft() || !list) return;
  // The move counts only while nothing is invested: a single owned investment ends the check.
  for (const InvestmentEntry& ie : *list)
    if (ie.qty > 0) {
      D::LogD("owns {0} > 0", ie.name);
      return;
    }
  UnlockActual(*mi, true, true);
}

void AchievementSystem::OnSecondCheck() {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  const GameEra era = CurrentEra();
  // The balance that MAXBAL asks for depends on the era; an era not named here uses the biggest
  // number in the game.
  const double eraMark = era == GameEra::Modern                                       ? main->_biOneBrontoBit
                         : era == GameEra::Prehistoric || era == GameEra::Futuretopia ? main->_biTenBrontoBit
                         : era == GameEra::Fantasy                                    ? main->_bi20BrontoBit
                                                                                      : main->_biBiggestNumberInGame;
  for (MenuItemAchieve* mi : Rows()) {
    if (mi->isUnlocked && mi->IsComplete()) continue;
    bool reached = false;
    switch (mi->type) {
      case AchievementType::MINETAPS:
        // The test for tiers left is needed, because NextRequired returns 0 once all are reached
        // and any count would meet it.
        reached = mi->HasTiersLeft() && main->_StatMiningTapsAllTime >= mi->NextRequired();
        break;
      case AchievementType::MAXBAL:
        reached = main->_currentBTC >= eraMark;
        break;
      case AchievementType::LUCKY:
        // One value in 20000 wins on each check, and enough time played online makes it certain.
        reached = RandomInt(0, 20000) == 1 || main->_StatTimeOnlinePlayed >= 14400;
        break;
      case AchievementType::NUM:
        reached = main->_currentBTC >= mi->biRequired;
        break;
      case AchievementType::MAXBAL99:
        reached = main->_currentBTC >= main->_biBiggestNumberInGame;
        break;
      default:
        break;
    }
    // At most one tier per row and check. A row that has passed three thresholds at once needs
    // three checks to catch up.
    if (reached && mi->HasTiersLeft()) UnlockActual(*mi, true, true);
  }
}

void AchievementSystem::OnTapsPerSecond(float tapsPerSec) {
  PanelMainNeighbours* around = Around();
  if (!around || !around->TutorialDone()) return;
  if (!miTapFast) miTapFast = FindAchievementByType(AchievementType::TAPFAST);
  MenuItemAchieve* mi = miTapFast.get();
  if (!mi || mi->IsComplete()) return;
  if (tapsPerSec >= GameVars::TapFastPerSec) {
    // Takes five readings in a row at or above the limit. One slower reading sets the count back
    // to 0, so single bursts do not add up.
    if (++_tapFastTimes > 4) UnlockActual(*mi, true, true);
  } else {
    _tapFastTimes = 0;
  }
}

// Repeats the event checks against the present statistics, so progress made without an event is
// caught up. Safe to repeat for rows already complete, as each check tests for tiers left.
void AchievementSystem::SyncEverything() {
  OnSoftwarePurchase();
  OnUpgradeInv();
  OnBoxOpen();
  OnLoseInvestment();
  OnResetGame();
  if (std::vector<InvestmentEntry>* list = Investments())
    for (const InvestmentEntry& ie : *list) CheckUnlockInvestAchievement(ie, true);
  CheckPurchaseCounts();
  // Last, because the bonuses depend on the tiers that the checks above may have raised.
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->UpdateCoinBonuses();
}

// ---- Bonus ----

double AchievementSystem::GetAwardBonuses() {
  const AppAchievements* app = AppAchievements::InstanceIfAny();
  // Until the page has built its rows there is nothing to sum, and the stored total is left as it
  // was.
  if (!app || !app->listCreated) return 0;
  double sum = 0;
  for (MenuItemAchieve* mi : Rows())
    if (mi->tierUnlocked > 0 && mi->hasBonus && mi->CurrentBonus() > 0) sum += mi->CurrentBonus() / 100.0;
  // The same sum in two units: bonuses of 5 and 10 percent return 0.15 and store 15.
  _currentBonusTotal = sum * 100;
  return sum;
}

// ---- Investments page ----

int AchievementSystem::GetInvestNumberForNextTier(const InvestmentEntry& ie) const {
  const AchievementModel* counter = CounterOf(ie);
  // Gives 1, not 0, when there is no counter or no tier left.
  return counter && counter->HasTiersLeft() ? counter->NextRequired() : 1;
}

int AchievementSystem::GetInvestNumberForLastTier(const InvestmentEntry& ie) const {
  const AchievementModel* counter = CounterOf(ie);
  // The start of the present step: 0 before the first tier, and also once all are reached. With
  // thresholds 25, 50, 100 and two tiers reached, this gives 50 and the next tier 100.
  if (!counter || !counter->HasTiersLeft() || counter->tierUnlocked == 0) return 0;
  return counter->RequiredInts[static_cast<size_t>(counter->tierUnlocked - 1)];
}

bool AchievementSystem::IsInvestAtMax(const InvestmentEntry& ie) const {
  const AchievementModel* counter = CounterOf(ie);
  // An investment without a counter does not count as being at its maximum.
  return counter && counter->IsComplete();
}

// ---- Badge ----

void AchievementSystem::BadgeEnable(bool enable) {
  AchievementSystem* self = InstanceIfAny();
  // No change means no refresh of the phone's badge.
  if (!self || enable == self->isBadgeVisible) return;
  const AppAchievements* app = AppAchievements::InstanceIfAny();
  // With the page in front of the player the badge is not lit. Switching it off has no such
  // condition.
  if (enable && app && app->IsShown()) return;
  self->isBadgeVisible = enable;
  if (SmartPhone* phone = SmartPhone::InstanceIfAny()) phone->BadgeSetStatus();
}

// ---- Developer tools ----

void AchievementSystem::DebugTestUnlock(AchievementType type, bool bQuiet, bool bRelock) {
  MenuItemAchieve* mi = FindAchievementByType(type);
  if (!mi) return;
  if (bRelock) mi->DebugLock();
  // With no tier left a quiet call also takes the second branch, where UnlockActual logs a warning
  // and returns.
  if (mi->HasTiersLeft() && bQuiet)
    QuietUnlock(*mi);
  else
    UnlockActual(*mi, true, true);
}

void AchievementSystem::Debug_UnlockEverything() {
  // Takes each locked row up by one tier, so a row of several tiers ends at its first.
  for (MenuItemAchieve* mi : Rows())
    if (!mi->isUnlocked) UnlockActual(*mi, true, true);
}

void AchievementSystem::Debug_LockEverything() {
  for (MenuItemAchieve* mi : Rows())
    if (mi->isUnlocked) mi->DebugLock();
}

}  // namespace gh

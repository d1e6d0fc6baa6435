/*
 * Turns the live figures of PanelMain and its neighbours into two parallel blocks of text, one of
 * headings and one of values. The rows line up because each StatsAddMsg call ends a line in both
 * buffers, so spacer rows go through it as well. OnShown fills the page at once, and Step then
 * repeats UpdateStats, with timeLastUpdate as the mark they share. Without a PanelMain the labels
 * keep their last text.
 */
#include "presentation/apps/app_stats.h"

#include <algorithm>
#include <utility>

#include "core/game_text.h"
#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/quorvel.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace gh {

namespace {

std::string Span(double seconds) { return Quorvel::TimeSpanString(TimeSpan::FromSeconds(seconds)); }

// An amount per second as the page shows it: three significant digits from 1 on.
std::string Amount(double value) { return GHSize::Pretty(value >= 1 ? GHSize::RoundTo3DigitValue(value) : value); }

}  // namespace

// Null both when no scene is current and when the scene holds no such page, so callers need only
// one test.
AppStats* AppStats::InstanceIfAny() {
  Scene* scene = Scene::Current();
  return scene ? scene->Find<AppStats>() : nullptr;
}

void AppStats::OnShown() {
  AppBase::OnShown();
  EnableSteps();
  PanelMain* main = PanelMain::InstanceIfAny();
  const std::string name = main ? main->neighbours().CharName() : "Player";
  if (Label* title = LabelTitle.get()) title->SetText(Format("[FEE551FF]STATS[ffffff]\n[sup]{0}", name));
  // Runs before the scroll reset below, because it sets the extent the list scrolls over.
  UpdateStats();
  // Each opening starts at the top of the list.
  if (gh::ScrollView* view = statsScroll.get()) view->ResetPosition();
}

void AppStats::Step(float) {
  if (!IsShown()) return;
  // The comparison is strict and uses scene time: after a rebuild at 10.0 a step at 10.9 does
  // nothing, and one at 11.1 rebuilds.
  if (scene().time() - timeLastUpdate > 1) UpdateStats();
}

void AppStats::UpdateStats() {
  // Stamped before the PanelMain check, so a missing PanelMain is looked for again after the
  // interval and not on every step.
  timeLastUpdate = scene().time();
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  PanelMainNeighbours& n = main->neighbours();
  sbNames.clear();
  sbVals.clear();

  StatsAddMsg("[fee551]ALL ERAS[-]", "");
  StatsAddMsg("Today's Unboxed Hb", "{0}/{1}", main->_lHBCurrent, main->_lHBCap);
  // Exactly 0 is shown as having no connection, not as a span of zero length.
  if (main->_lHBTimeLeft == 0)
    StatsAddMsg("Day Resets In", "NO INTERNET");
  else
    StatsAddMsg("Day Resets In", "{0}", Span(double(main->_lHBTimeLeft)));
  StatsAddMsg("", "");
  StatsAddMsg("Mining Taps", "{0:N0}", main->_StatMiningTapsAllTime);
  StatsAddMsg("Boxes Opened", "{0:N0}", main->_StatBoxesOpen);
  StatsAddMsg("Time Played", "{0}", Span(main->_StatTimeOnlinePlayed));
  StatsAddMsg("", "");

  std::string era = main->EraName();
  // The cast to unsigned char matters: toupper is undefined for negative values other than EOF,
  // which a plain char can hold.
  for (char& c : era) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  StatsAddMsg(Format("[fee551]{0} ERA[-]", era), "");
  StatsAddMsg("Mining Taps (this game)", "{0:N0}", main->_StatMiningTapsThisSession);
  StatsAddMsg("Tasks Completed", "{0:N0}", main->_StatTasksCompleted);
  StatsAddMsg("Time Played", "{0}", Span(main->_StatTimeOnlineThisEra));
  StatsAddMsg("Time Played (this game)", "{0}", Span(main->_StatTimeOnlineThisEraReinvest));
  StatsAddMsg("", "");
  StatsAddMsg("Reinvests", "{0}", main->_StatReinvests);
  // Total resets include the reinvests, so the difference is the rest: 12 resets with 9 reinvests
  // show 3.
  StatsAddMsg("Resets before v.25.0", "{0}", main->_StatResets - main->_StatReinvests);
  StatsAddMsg("Total Resets", "{0}", main->_StatResets);
  StatsAddMsg("", "");

  StatsAddMsg("ACTIVE BONUSES", "");
  StatsAddMsg("Reinvests", "+{0:N0}% Coin", main->_StatReinvests * GameVars::ResetBonus);
  // The neighbours give bonuses as fractions, so 0.25 becomes "+25% Coin". The items and pets rows
  // are left out when they add nothing.
  if (const double items = n.ReinvestUnlockBonus() * 100; items > 0)
    StatsAddMsg("Unlocked Items", "+{0:N0}% Coin", items);
  if (const double pets = n.PetBonus() * 100; pets > 0) StatsAddMsg("Unlocked Pets", "+{0:N0}% Coin", pets);
  StatsAddMsg("Achievements", "+{0:N0}% Coin", n.AchievementBonus() * 100);
  if (main->_IAPHbDoubler) StatsAddMsg("Box Hb Doubler", "Active");
  // Doubler 2.0 is tested first, so an owner of both sees a single row with 4x.
  if (main->_IAPCoinDoubler2)
    StatsAddMsg("Coin Doubler 2.0", "Active 4x");
  else if (main->_IAPCoinDoubler)
    StatsAddMsg("Coin Doubler", "Active 2x");
  if (main->_IAPCardMaster) StatsAddMsg("Card Master", "Active");
  StatsAddMsg("", "");

  const double multiplier = main->GetBonusModifier(false);
  // The multiplier includes the base of 1: a multiplier of 3.5 is shown as 250%.
  StatsAddMsg("Total Coin Bonuses", "{0:N0}%", (multiplier - 1) * 100);
  double offlineBonus = 0, investBonus = 0;
  // Also fills offlineBonus and investBonus, so it has to run before the rows that print them.
  const double offlineRate = main->OfflinePerSecondMax(offlineBonus, investBonus);
  if (multiplier > 1) {
    StatsAddMsg("  Investment Bonus", "+{0}/sec", Amount(investBonus));
    // The plain number is used when it is positive; otherwise the row falls back to the
    // large-number value in _bfTapBonusOnly.
    const std::string tap = main->_fTapBonusOnly > 0
                                ? Format("{0:0.##}", main->_fTapBonusOnly)
                                : GHSize::Pretty(GHSize::RoundTo3DigitValue(main->_bfTapBonusOnly));
    StatsAddMsg("  Tap Bonus", "+{0}/tap", tap);
    StatsAddMsg("  Offline Bonus", "+{0}/sec", Amount(offlineBonus));
  }
  StatsAddMsg("", "");
  StatsAddMsg("Offline Earnings", "{0}/sec", GHSize::Pretty(GHSize::RoundTo3DigitValue(offlineRate)));

  if (GameVars::Switches().DebugStats) {
    StatsAddMsg("", "");
    StatsAddMsg("Debug Day#", "{0}", main->_DebugDaysPassed);
    StatsAddMsg("Times Offline Today", "{0}", main->_DebugAwardOfflineCounter);
    StatsAddMsg("Offline Time Today", "{0}", Span(double(main->_DebugTimeOffline)));
    if (main->_DebugFastMode) StatsAddMsg("Simulated Time Today", "{0}", Span(main->_DebugTimePassed));
    StatsAddMsg("Box Opens Today", "{0}", main->_BoxClicks);
  }
  StatsAddMsg("", "");
  GameText* text = GameText::InstanceIfAny();
  StatsAddMsg("Version", "{0}", text ? text->_appVersionString : main->_bundleVersion);

  // Drops the final newline of each column, which would otherwise count as an empty last line in
  // the measured text.
  if (!sbNames.empty()) sbNames.pop_back();
  if (!sbVals.empty()) sbVals.pop_back();
  // Each column is as tall as its text and hangs from its top, so the list scrolls over all of it.
  float height = 0;
  for (auto [label, text] : {std::pair{LabelNames.get(), &sbNames}, std::pair{LabelValues.get(), &sbVals}}) {
    if (!label) continue;
    label->SetText(*text);
    const Vec2 size = label->TextSize();
    // Only the height follows the text; the width stays as laid out. The taller column sets the
    // extent, so heights of 600 and 580 give 624.
    label->SetSize({label->size().x, size.y});
    height = std::max(height, size.y);
  }
  if (gh::ScrollView* view = statsScroll.get()) view->SetContentExtent(height + 24);
}

void AppStats::Click_Share() {
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->neighbours().Notify("MySocial.ShareScreen", "Stats");
}

}  // namespace gh

/*
 * Decides when the badge lights from two saved values, a row index and a seen flag. Step first
 * reacts to an open app, then at intervals calls Test, which raises the index to the highest owned
 * row and checks prices beyond it. Both write their changes to the settings, from which Start
 * restores them.
 */
#include "economy/investments/badge_selector_investments.h"

#include <algorithm>

#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "data/investment_entry.h"
#include "economy/investments/app_investments.h"
#include "economy/investments/menu_item_investments.h"
#include "engine/scene/node.h"

namespace gh {

void BadgeSelectorInvestments::Start() {
  LoadLatestSeen();
  EnableSteps();
}

void BadgeSelectorInvestments::LoadLatestSeen() {
  // A damaged save must not place the badge before the first row.
  latestInvestment = std::max(0, MySettings::Load(SaveKeys::appLatestInvestment, 0));
  hasBeenSeen = MySettings::Load(SaveKeys::appSeenInvestment, false);
}

void BadgeSelectorInvestments::SaveLatestSeen() { MySettings::Save(SaveKeys::appSeenInvestment, hasBeenSeen); }

void BadgeSelectorInvestments::SaveLatestInvestment() {
  MySettings::Save(SaveKeys::appLatestInvestment, latestInvestment);
}

void BadgeSelectorInvestments::OnEraChange() {
  latestInvestment = 0;
  SaveLatestInvestment();
}

void BadgeSelectorInvestments::OnReset() { OnEraChange(); }

void BadgeSelectorInvestments::ShowBadge(bool show) {
  if (Node* badge = goBadgeInvestments.get()) badge->SetShown(show);
}

void BadgeSelectorInvestments::Step(float dt) {
  AppInvestments* app = AppInvestments::Instance();
  if (app && app->isOpen && !hasBeenSeen) {
    // Set at once, so the index moves on by one and not again in every frame the app stays open.
    hasBeenSeen = true;
    ++latestInvestment;
    ShowBadge(false);
    SaveLatestSeen();
    SaveLatestInvestment();
  }
  updateTimer += dt;
  if (updateTimer <= 0.5f) return;
  PanelMain* main = PanelMain::InstanceIfAny();
  // Leaves before the timer is reset, so the check runs on the first step after the tutorial is
  // done.
  if (!main || !main->neighbours().TutorialDone()) return;
  updateTimer = 0;
  if (app) Test();
}

// Dereferences both instances unchecked; Step calls it only after finding them.
void BadgeSelectorInvestments::Test() {
  AppInvestments& app = *AppInvestments::Instance();
  PanelMain& main = *PanelMain::InstanceIfAny();
  std::vector<InvestmentEntry*> rows;
  for (const Handle<MenuItemInvestments>& row : app.menuItems)
    if (InvestmentEntry* entry = row ? row->ie() : nullptr) rows.push_back(entry);
  const int count = static_cast<int>(rows.size());

  // The index only rises here: starting at 0 with rows 0 and 2 owned, it ends at 2.
  for (int i = latestInvestment; i < count; ++i) {
    if (rows[static_cast<size_t>(i)]->qty >= 1) {
      latestInvestment = i;
      SaveLatestInvestment();
    }
  }
  const int last = latestInvestment;
  for (int i = last; i < count; ++i) {
    const InvestmentEntry& entry = *rows[static_cast<size_t>(i)];
    if (entry.qty >= 1) continue;
    // An index of 0 lets every unowned row be tried, up to the first affordable one. With an index
    // of 2, only row 3 counts.
    if (last != 0 && i != last + 1) continue;
    if (main.BitcoinCheck(entry.price, true)) {
      ShowBadge(true);
      hasBeenSeen = false;
      SaveLatestSeen();
      break;
    }
    ShowBadge(false);
  }
  // No row follows the last one. An empty list ends here too, since 0 >= -1.
  if (last >= count - 1) ShowBadge(false);
}

}  // namespace gh

/*
 * Draws one investment tile and sells units from it. The tile keeps a list index instead of an
 * entry, and its methods resolve that index again when they run, drawing nothing if it no longer
 * fits. InitItem sets the fixed parts and hands over to UpdateItem, which redraws what depends on
 * the quantity and ends in UpdateEarnBonuses for the figures the coin bonus changes. StepPoll runs
 * apart from these and keeps the button in step with what is affordable.
 */
#include "economy/investments/investment_item_v2.h"

#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/panel_main.h"
#include "data/game_db.h"
#include "engine/base/composite_format.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace gh {

namespace {
// Not owned yet: faded towards the tile's grey.
constexpr Color kUnownedTint = Color::Rgb(0x9aa0b0, 0.5f);
std::string Amount(double value) { return GHSize::Pretty(value, "{0:0.##}"); }
}  // namespace

InvestmentEntry* InvestmentItemV2::ie() const {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main || m_ie < 0) return nullptr;
  std::vector<InvestmentEntry>& list = main->gameDB()._dbInvestments;
  return m_ie < static_cast<int>(list.size()) ? &list[static_cast<size_t>(m_ie)] : nullptr;
}

void InvestmentItemV2::InitItem(int entryIndex) {
  m_ie = entryIndex;
  InvestmentEntry* entry = ie();
  if (!entry) return;
  if (Sprite* icon = Icon.get()) icon->SetSprite("ui", entry->icon);
  if (Label* name = TextName.get()) name->SetText(entry->name);
  UpdateItem();
}

void InvestmentItemV2::UpdateItem() {
  InvestmentEntry* entry = ie();
  if (!entry) return;
  if (Label* price = TextPrice.get())
    price->SetText(entry->qty < GameVars::MaxInvestmentQty ? Amount(entry->price) : "MAX");
  Sprite* icon = Icon.get();
  if (entry->qty <= 0) {
    if (icon) icon->SetColour(kUnownedTint);
    // UpdateEarnBonuses leaves the details alone at quantity 0, so the text has to be emptied
    // here.
    if (Label* details = TextDetails.get()) details->SetText("");
  } else if (icon) {
    icon->SetColour(kWhite);
  }
  UpdateEarnBonuses();
}

void InvestmentItemV2::UpdateEarnBonuses() {
  InvestmentEntry* entry = ie();
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!entry || !main) return;
  const double bonus = main->_lastBonusLogged;
  double unit = entry->value, total = entry->value * entry->qty;
  // A bonus of 1 or less leaves the plain values unrounded. With a value of 10, 3 units and a
  // bonus of 2, the rounding is given 20 for one unit and 60 for the total.
  if (bonus > 1) {
    unit = GHSize::RoundTo3DigitValue(bonus * entry->value);
    total = GHSize::RoundTo3DigitValue(bonus * (entry->value * entry->qty));
  }
  if (entry->qty > 0) {
    if (Label* details = TextDetails.get())
      details->SetText(Format("Owned: {0}\n\nEarns: {1}/sec", entry->qty, Amount(total)));
  }
  if (Label* action = TextButtonAction.get()) action->SetText(Format("Invest\n<size=34>+{0}/s</size>", Amount(unit)));
}

void InvestmentItemV2::StepPoll(float dt) {
  m_fTimer += dt;
  if (m_fTimer < m_fPollFrequency) return;
  m_fTimer = 0;
  InvestmentEntry* entry = ie();
  PanelMain* main = PanelMain::InstanceIfAny();
  Button* button = ButtonInvest.get();
  if (!button || !entry || !main) return;
  const bool affordable = main->BitcoinCheck(entry->price, true);
  // PaintInvest is thus called just when the button changes state, not at each poll.
  if (affordable == button->enabled()) return;
  button->SetEnabled(affordable);
  if (PaintInvest) PaintInvest(affordable);
}

void InvestmentItemV2::Click_Invest() {
  InvestmentEntry* entry = ie();
  PanelMain* main = PanelMain::InstanceIfAny();
  if (entry && main && main->Inv_Buy(*entry)) UpdateItem();
}

}  // namespace gh

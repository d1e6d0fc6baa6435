#include "economy/investments/investment_item_v2.h"

#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/panel_main.h"
#include "data/game_db.h"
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
  if (bonus > 1) {
    unit = GHSize::RoundTo3DigitValue(bonus * entry->value);
    total = GHSize::RoundTo3DigitValue(bonus * (entry->value * entry->qty));
  }
  if (entry->qty > 0) {
    if (Label* details = TextDetails.get())
      details->SetText("Owned: " + std::to_string(entry->qty) + "\n\nEarns: " + Amount(total) + "/sec");
  }
  // The second line is the button's smaller one.
  if (Label* action = TextButtonAction.get()) action->SetText("Invest\n[sup]+" + Amount(unit) + "/s[/sup]");
}

void InvestmentItemV2::StepPoll(float dt) {
  m_fTimer += dt;
  if (m_fTimer < m_fPollFrequency) return;
  m_fTimer = 0;
  InvestmentEntry* entry = ie();
  PanelMain* main = PanelMain::InstanceIfAny();
  if (Button* button = ButtonInvest.get(); button && entry && main)
    button->SetEnabled(main->BitcoinCheck(entry->price, true));
}

void InvestmentItemV2::Click_Invest() {
  InvestmentEntry* entry = ie();
  PanelMain* main = PanelMain::InstanceIfAny();
  if (entry && main && main->Inv_Buy(*entry)) UpdateItem();
}

}  // namespace gh

/*
 * Draws one investment row and turns presses into purchases. SetEntry binds the row to a list
 * index and links the entry back to it; UpdateItem then redraws name, price and tint and calls
 * UpdateBonus for the tier bar and the bonus figures. OnPress and StepHold share timerBuy and
 * _isDown to repeat a click while the row is held, and Clicked passes it on to the base class only
 * while SetAvailable has marked the row as available.
 */
#include "economy/investments/menu_item_investments.h"

#include <algorithm>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "data/game_db.h"
#include "economy/investments/investment_tiers.h"
#include "engine/base/composite_format.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"

namespace gh {

namespace {

// Not owned yet: faded towards the tile's grey.
constexpr Color kUnownedTint = Color::Rgb(0x9aa0b0, 0.5f);
constexpr float kFillMinWidth = 22;  // the fill's round ends

std::string Amount(double value) { return GHSize::Pretty(value, "{0:0.##}"); }

// An owned investment's name with its income in small green type under it.
std::string OwnedName(const std::string& name, double income) {
  return Format("{0}\n[sup][00FF00]{1}/sec", name, Amount(income));
}

GameEra CurrentEra() {
  SaveStore* store = SaveStore::Current();
  return store ? store->currentEra : GameEra::Modern;
}

}  // namespace

InvestmentEntry* MenuItemInvestments::ie() const {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main || index < 0) return nullptr;
  std::vector<InvestmentEntry>& list = main->gameDB()._dbInvestments;
  return index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

void MenuItemInvestments::SetEntry(int entryIndex) {
  index = entryIndex;
  // Read before UpdateItem, because UpdateBonus resizes the bar and this width is the one its
  // shares are taken from.
  if (Sprite* fill = FgFill.get()) fillWidth_ = fill->size().x;
  InvestmentEntry* entry = ie();
  if (!entry) return;
  entry->menuItem = this;
  Sprite* icon = Icon.get();
  if (icon) icon->SetSprite(entry->icon);
  if (Label* standIn = iconStandIn.get()) {
    standIn->SetText(entry->name.substr(0, 1));
    standIn->node().SetShown(!icon || !icon->HasSprite());
  }
  UpdateItem();
  if (D::InEditor()) timerBuyDelay = 0.05f;
}

void MenuItemInvestments::UpdateItem() {
  InvestmentEntry* entry = ie();
  if (!entry) return;
  if (Label* name = Name.get()) {
    // The line break after an unowned name holds the place of the income line.
    name->SetText(entry->qty <= 0 ? entry->name + "\n" : OwnedName(entry->name, entry->value * entry->qty));
  }
  // The first fill of a row is not a purchase, so it gives no coin burst; later calls do, at the
  // finger if there is a UiSystem above the row.
  if (firstRun) {
    firstRun = false;
  } else if (PanelMain* main = PanelMain::InstanceIfAny()) {
    UiSystem* ui = node().GetInParents<UiSystem>();
    main->ParticleCoinBuy(ui ? ui->FingerPosition(0) : node().WorldPosition());
  }
  if (Label* price = Price.get())
    price->SetText(entry->qty < GameVars::MaxInvestmentQty ? Amount(entry->price) : "MAX");
  UpdateBonus();
  const Color tint = entry->qty != 0 ? kWhite : kUnownedTint;
  if (Sprite* icon = Icon.get()) icon->SetColour(tint);
  if (Label* standIn = iconStandIn.get()) standIn->SetColour(tint);
}

void MenuItemInvestments::UpdateBonus() {
  InvestmentEntry* entry = ie();
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!entry || !main) return;
  main->neighbours().Notify("AchievementSystem.CheckUnlockInvestAchievement", entry->name);
  const InvestmentTiers tiers = InvestmentTiers::Of(CurrentEra(), entry->level, entry->qty);
  if (Label* qty = Qty.get())
    qty->SetText(tiers.atMax ? std::to_string(entry->qty)
                             : std::to_string(entry->qty) + "/" + std::to_string(tiers.next));
  const float fill = tiers.Fill(entry->qty);
  if (Sprite* bar = FgFill.get()) {
    // At a full width of 200, a share of 0.5 gives 100, while 0.05 gives 10, which is raised to
    // the 22 of the round ends.
    bar->fill_amount = fill;
    // The bar stretches to its share rather than being cut, so that both ends stay round.
    bar->SetSize({std::max(kFillMinWidth, fillWidth_ * std::clamp(fill, 0.f, 1.f)), bar->size().y});
    bar->node().SetShown(fill > 0);
  }
  const double bonus = main->_lastBonusLogged;
  lastBonusRun = bonus;
  double unit = entry->value, total = entry->value * entry->qty;
  if (bonus > 1) {
    unit = GHSize::RoundTo3DigitValue(bonus * entry->value);
    total = GHSize::RoundTo3DigitValue(bonus * (entry->value * entry->qty));
  }
  // Replaces the plain income UpdateItem wrote with the one that includes the bonus.
  if (entry->qty > 0) {
    if (Label* name = Name.get()) name->SetText(OwnedName(entry->name, total));
  }
  if (Label* value = Value.get()) value->SetText(Format("+{0}/sec", Amount(unit)));
}

void MenuItemInvestments::OnPress(bool isDown) {
  _isDown = isDown;
  // The start below zero lengthens just the first wait, from -0.5 up to timerBuyDelay; StepHold
  // then restarts from 0.
  if (isDown) timerBuy = -0.5f;
}

// A drag ends the hold, so that StepHold stops buying though the finger is still down.
void MenuItemInvestments::OnDragStart() { _isDown = false; }

void MenuItemInvestments::StepHold(float dt) {
  timerBuy += dt;
  if (timerBuy < timerBuyDelay) return;
  timerBuy = 0;
  if (_isDown) Clicked();
}

void MenuItemInvestments::Clicked() {
  if (canClick) MenuItemBase::Clicked();
}

void MenuItemInvestments::SetAvailable(bool state) {
  canClick = state;
  if (Sprite* tag = priceTagIcon.get()) {
    const std::string& look = priceTagColors[state ? 0 : 1];
    // An empty look leaves the tag as it is, and comparing names first spares setting the same
    // sprite again.
    if (!look.empty() && tag->sprite_name() != look) tag->SetSprite(look);
  }
}

}  // namespace gh

/*
 * Builds a list of investment tiles, one per entry of the database's investment list, and keeps it
 * up to date. Start fills the template tile, makes the others from the recipe, lays them out and
 * then subscribes to two PanelMain events: one rewrites the header, the other redraws the tiles.
 * Step passes the frame time on to the tiles, whose polls depend on it.
 */
#include "economy/investments/investments_v2.h"

#include "core/gh_size.h"
#include "core/panel_main.h"
#include "data/game_db.h"
#include "economy/investments/investment_item_v2.h"
#include "engine/base/composite_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace gh {

void InvestmentsV2::Start() {
  PanelMain* main = PanelMain::InstanceIfAny();
  InvestmentItemV2* first = ItemTemplate.get();
  if (!main || !first) return;
  Node* parent = first->node().parent();
  const std::vector<InvestmentEntry>& list = main->gameDB()._dbInvestments;
  for (size_t i = 0; i < list.size(); ++i) {
    // The number pattern is lost on a text, so every item is named after its investment as it stands.
    const std::string name = Format("Inv_Item {0:d3}", list[i].name);
    InvestmentItemV2* item = first;
    if (i > 0) {
      Node* copy = parent && !ItemRecipe.empty() ? scene().Instantiate(ItemRecipe, *parent, name) : nullptr;
      item = copy ? copy->Get<InvestmentItemV2>() : nullptr;
      // An item that cannot be made is left out of m_lItems, while the later ones still get their
      // own list index.
      if (!item) continue;
    } else {
      item->node().set_name(name);
    }
    item->InitItem(static_cast<int>(i));
    m_lItems.emplace_back(item);
  }
  if (Grid* grid = parent ? parent->Get<Grid>() : nullptr) {
    // The layout comes after the loop because the extent has to cover the finished items.
    const float extent = grid->Reposition();
    if (ScrollView* view = scrollView.get()) view->SetContentExtent(extent);
  }
  main->Event_OnPassiveEarningsUpdated.Subscribe(*this, &InvestmentsV2::Event_OnPassiveEarningsUpdated);
  main->Event_OnBonusChanged.Subscribe(*this, &InvestmentsV2::Event_OnBonusChanged);
  Event_OnPassiveEarningsUpdated();
  EnableSteps();
}

// The items' polls run from the screen, one loop for all of them.
void InvestmentsV2::Step(float dt) {
  for (const Handle<InvestmentItemV2>& item : m_lItems)
    if (item) item->StepPoll(dt);
}

void InvestmentsV2::OnShown() {
  // Before Start has run there is nothing to refresh; Start writes the header itself.
  if (started()) Event_OnPassiveEarningsUpdated();
}

void InvestmentsV2::Event_OnPassiveEarningsUpdated() {
  PanelMain* main = PanelMain::InstanceIfAny();
  Label* header = TextHeader.get();
  if (main && header)
    header->SetText(Format("Investments: {0}/sec", GHSize::Pretty(main->_biPassiveBTCBase, "{0:0.##}")));
}

void InvestmentsV2::Event_OnBonusChanged() {
  for (const Handle<InvestmentItemV2>& item : m_lItems)
    if (item) item->UpdateItem();
}

}  // namespace gh

// A simpler investments screen: one item with a buy button per investment of the era under a header with the
// passive income. The game does not show it; it works wherever a screen holds it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class InvestmentItemV2;
class Label;
class ScrollView;

class InvestmentsV2 : public Component {
 public:
  Handle<InvestmentItemV2> ItemTemplate;  // the first item; the others are made from ItemRecipe beside it
  std::string ItemRecipe;                 // the scene template of an item
  Handle<Label> TextHeader;
  Handle<ScrollView> scrollView;  // set by the screen when the items scroll: told how long the list is
  std::vector<Handle<InvestmentItemV2>> m_lItems;

  void Start() override;
  void OnShown() override;
  void Step(float dt) override;

  void Event_OnPassiveEarningsUpdated();
  void Event_OnBonusChanged();
};

}  // namespace gh

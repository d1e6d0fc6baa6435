// One row of the Investments app: the investment's name and income, what one more unit adds, the price of the next
// unit (or "MAX") on a tag that shows whether it is affordable, and a bar towards the next tier of the investment's
// achievement. A click buys one unit; holding the row keeps buying, first after 0.6 s and then every 0.1 s.
#pragma once

#include <array>
#include <string>

#include "core/menu_item_base.h"

namespace gh {

class Label;
class Sprite;
struct InvestmentEntry;

class MenuItemInvestments : public MenuItemBase {
 public:
  // The row shows the era's investment at this place in the list. It is looked up on every use, so a row that
  // outlives its era's entries (until the list is rebuilt) never reads a lost one.
  int index = -1;
  InvestmentEntry* ie() const;

  Handle<Label> Qty, Price, Value;
  Handle<Sprite> FgFill;        // the tier bar; its full width is what the screen gave it
  Handle<Sprite> priceTagIcon;  // the price tag behind Price
  Handle<Label> iconStandIn;    // the name's initial, shown on the icon's tile while the icon has no art
  // The tag's look when affordable [0] and when not [1]: sprite names, since the grey tag is drawn, not tinted.
  std::array<std::string, 2> priceTagColors;
  double lastBonusRun = 0;
  bool firstRun = true;
  bool canClick = false;
  bool _isDown = false;
  float timerBuy = 0;
  float timerBuyDelay = 0.1f;

  // The hold timer, run by the app each frame while the list is shown.
  void StepHold(float dt);

  void SetEntry(int entryIndex);
  void UpdateItem();
  void UpdateBonus();
  void OnPress(bool isDown);
  void OnDragStart();
  void Clicked() override;
  void SetAvailable(bool state);

 private:
  float fillWidth_ = 0;
};

}  // namespace gh

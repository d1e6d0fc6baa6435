// One investment on the simpler investments screen: its picture, name, price, what it owns and earns, and an
// "Invest" button that is enabled while the price is affordable.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class Button;
class Label;
class Sprite;
struct InvestmentEntry;

class InvestmentItemV2 : public Component {
 public:
  Handle<Sprite> Icon;
  Handle<Button> ButtonInvest;
  Handle<Label> TextName, TextPrice, TextDetails, TextButtonAction;
  std::function<void(bool affordable)> PaintInvest;  // set by the screen: the button's look
  // The era's investment at this place in the list, looked up on every use so that an era change leaves no item
  // reading a lost entry.
  int m_ie = -1;
  float m_fTimer = 0;
  float m_fPollFrequency = 0.5f;

  // The affordability poll, run by the screen each frame while it is shown.
  void StepPoll(float dt);

  InvestmentEntry* ie() const;
  void InitItem(int entryIndex);
  void UpdateItem();
  void UpdateEarnBonuses();
  void Click_Invest();
};

}  // namespace gh

// The five buttons of the HUD's bottom bar. Each opens its app from the bar, so the phone grows from the button.
#pragma once
#include "engine/scene/component.h"

namespace gh {

class Node;

// The bar's buttons as the tutorial enables them; All stands for every button.
enum class BottomBarButtonType : int32_t {
  Investments = 0,
  Upgrades = 1,
  Store = 2,
  TimeTravel = 3,
  Menu = 4,
  All = 100
};

class HUD_BottomBarV2 : public Component {
 public:
  void Click_Investments(Node* sender);
  void Click_DorOzevo(Node* sender);
  void Click_Store(Node* sender);
  // The Time Travel folder.
  void Click_TimeTravel(Node* sender);
  // The phone button: opens or closes the phone.
  void Click_Menu(Node* sender);
};

}  // namespace gh

/*
 * Forwards the bar's buttons to the SmartPhone singleton, and does nothing when there is none. The
 * app buttons hand on their sender; the menu button needs none, as it goes through the phone's own
 * button handler.
 */
#include "core/hud/hud_bottom_bar_v2.h"

#include "core/smart_phone.h"

namespace gh {

void HUD_BottomBarV2::Click_Investments(Node* sender) {
  if (SmartPhone* phone = SmartPhone::Instance()) phone->HUDOpenApp_Ivestments(sender);
}

void HUD_BottomBarV2::Click_DorOzevo(Node* sender) {
  if (SmartPhone* phone = SmartPhone::Instance()) phone->HUDOpenApp_Upgrades(sender);
}

void HUD_BottomBarV2::Click_Store(Node* sender) {
  if (SmartPhone* phone = SmartPhone::Instance()) phone->HUDOpenApp_Store(sender);
}

// Enters through the phone's Tasks opening, not one named after the button.
void HUD_BottomBarV2::Click_TimeTravel(Node* sender) {
  if (SmartPhone* phone = SmartPhone::Instance()) phone->HUDOpenApp_Tasks(sender);
}

void HUD_BottomBarV2::Click_Menu(Node*) {
  if (SmartPhone* phone = SmartPhone::Instance()) phone->OnClick_PhoneButton();
}

}  // namespace gh

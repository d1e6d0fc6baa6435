// The Investments app on the phone: the era's 25 investments as one scrolling list, bought one unit per click or
// held down. It remembers how far the list was scrolled in each era, offers the help page, rebuilds its rows on an
// era change and a reset, and keeps a detail panel (the full view) with the offline-level upgrade and the Offline
// Permanent offer, which no part of the game opens today.
#pragma once

#include <string>
#include <vector>

#include "core/app_base.h"

namespace gh {

class Button;
class Label;
class MenuItemInvestments;
class Node;
class Sprite;
struct InvestmentEntry;

class AppInvestments : public AppBase {
 public:
  static AppInvestments* Instance();

  // Set by the screen. The full view's texts and icon are the screen's own: nothing here writes them.
  Handle<Node> FullView;
  Handle<Sprite> FullViewBG;
  Handle<Label> labelFVTitle, labelFVEarning, labelFVQty, labelFVLevel, labelFVLevelCost, labelFVButtonUpgrade,
      labelFVTip;
  Handle<Sprite> sprFVIcon;
  Handle<Node> goFVButtonBuy, goFVButtonUpgrade, goFVButtonPerm, goFVButtonUpgradeParent;
  Handle<Button> buttonBuy;
  Handle<Label> labelButtonBuy;
  std::string goMenuItem;  // the scene template of a row
  Handle<Node> gridMenu;   // holds the rows; its Grid lays them out

  std::vector<Handle<MenuItemInvestments>> menuItems;
  int ieCurrentFullView = -1;
  bool isFullViewVisible = false;
  bool isOpen = false;
  float updateTimer = 0;
  bool _haveScrolledToSaved = false;

  void Init() override;
  void OnShown() override;
  void OnHidden() override;
  void Step(float dt) override;
  void Clicked(Object* item) override;
  void OnScrollViewReady() override;

  void CreateItemList();
  Sequence ScrollToLastCR();
  void Click_FullView_Buy(InvestmentEntry& ie);
  void Click_FullView_Buy();  // the investment the full view shows
  void FullView_UpdateItem(InvestmentEntry& ie);
  void UpdateAllItems();
  void UpdateAllBonuses();
  void OnEraChange();
  static bool OnDeviceBackButtonPressed();
  void Click_HelpMain();
  void FullView_Show(InvestmentEntry& ie);
  void FullView_Close(bool animate);
  void Click_FullView_Back() { FullView_Close(true); }
  void Click_FullView_Upgrade(InvestmentEntry& ie);
  void Click_FullView_Upgrade();  // the investment the full view shows
  void Click_FullView_MakePerm();

  // The row of an investment of the era, by name; null when the list has none.
  MenuItemInvestments* RowOf(const std::string& name) const;

 private:
  float FullViewOutX() const;
  InvestmentEntry* FullViewEntry() const;
  void FullViewHidden();
};

}  // namespace gh

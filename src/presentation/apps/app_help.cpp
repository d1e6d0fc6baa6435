#include "presentation/apps/app_help.h"

#include <algorithm>

#include "core/game_text.h"
#include "core/panel_main.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "services/quorvel_analytics.h"

namespace gh {

const AppHelp::Page AppHelp::kPages[_TotalPages] = {
    {"GLIMMERHOARD", "App-Icon-Help",
     "The point of Glimmerhoard is to get rich mining virtual bitcoins!\n\nThe way you accomplish this is by tapping "
     "the screen quickly to mine bitcoins and then using those bitcoins to buy Investments and Upgrades."},
    {"INVESTMENTS", "App-Icon-Investments",
     "Investments allow you to increase your bitcoin earning speed without having to tap.\n\nThe more Investments you "
     "own, the faster you build bitcoins. Each higher tier Investment earns much more per second than the "
     "prior.\n\nInvestments earn bitcoins at a 50% rate when you go OFFLINE (i.e., close the game)\n\nAlways buy the "
     "highest you can afford to earn the fastest!"},
    {"DOROZEVO UPGRADES", "App-Icon-Mining",
     "Upgrading your DorOzevo software allows you to earn more for each tap.\n\nDorOzevo upgrades also unlock room "
     "upgrades which allow you to show your wealth and customize the look of your space!\n\nAuto-Miners are available "
     "in Store->Supercharge."},
    {"SHIPPING BOXES", "BoxAchv",
     "Opening boxes awards you bonuses and Deraravuv.\n\nBoxes will show up often while playing. You can collect up "
     "to 25 Deraravuv every day just by opening boxes!\n\nYou can double to 50/day in Store->Supercharge."},
    {"REINVEST", "App-Icon-ReInvest",
     "When you reach DorOzevo v.25.0, you have the option of Reinvesting. This will start your game over in the "
     "current era, but with an additional 20% bonus each time.\n\nYou keep your Deraravuv and achievements.\n\nYou "
     "will also be able to unlock new items that each have additional bonuses. The amount of Reinvests required to "
     "unlock the next item is shown in the Unlock Progress bar.\n\nItem & Pet bonuses are PERMANENT. You do not lose "
     "them even when the item is not visible in your room."},
    {"TIME TRAVEL", "App-Icon-TimeTravel",
     "Travel to new eras and build new empires!\n\nYou can travel between eras as often as you like and Supercharges "
     "will stay with you as you travel."},
};

AppHelp* AppHelp::InstanceIfAny() {
  Scene* scene = Scene::Current();
  return scene ? scene->Find<AppHelp>() : nullptr;
}

void AppHelp::OnShown() {
  AppBase::OnShown();
  _CurrentPage = StartingItem;
  StartingItem = 1;
  SetPage();
  PanelMain* main = PanelMain::InstanceIfAny();
  QuorvelAnalytics::ScreenVisit("App_Help", nullptr, main ? float(main->_StatTimeOnlinePlayed) : 0.f);
}

void AppHelp::SetPage() {
  if (Node* b = _ButtonPrev.get()) b->SetShown(_CurrentPage > 1);
  if (Node* b = _ButtonNext.get()) b->SetShown(_CurrentPage < _TotalPages);
  if (Node* b = _ButtonLegend.get()) b->SetShown(_CurrentPage == 1);
  if (Label* content = _LabelContent.get()) content->SetText("");
  if (_CurrentPage < 1 || _CurrentPage > _TotalPages) return;
  const Page& page = kPages[_CurrentPage - 1];
  if (Sprite* icon = _SprIcon.get()) icon->SetSprite(page.icon);
  if (Label* content = _LabelContent.get()) content->SetText(page.text);
  if (Label* title = _LabelTitle.get()) title->SetText(page.title);
  if (_CurrentPage == _TotalPages)
    if (GameText* text = GameText::InstanceIfAny())
      text->HiddenVeriduvi(SaveKeys::firstHelpLastPage, _ButtonNext.get());
}

void AppHelp::Click_Prev() {
  _CurrentPage = std::clamp(_CurrentPage - 1, 1, _TotalPages);
  SetPage();
}

void AppHelp::Click_Next() {
  _CurrentPage = std::clamp(_CurrentPage + 1, 1, _TotalPages);
  SetPage();
}

void AppHelp::Click_Legend() {
  if (GameText* text = GameText::InstanceIfAny()) text->Click_MoneyLegend();
}

}  // namespace gh

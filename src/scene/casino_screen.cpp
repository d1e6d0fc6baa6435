/*
 * Builds the Casino app's pages inside the node the phone already has for that app and connects
 * them to an AppCasino component. BuildCasinoScreen finds the node by name, adds the component,
 * then the shared background and title, and then lets one builder per page fill the component's
 * handles, so the component has to come first. The pages lie on top of each other under one
 * parent, and only the main page starts shown. Taps go to AppCasino's handlers, and the phone's
 * back request is passed on to it as well.
 */
#include "scene/casino_screen.h"

#include "core/gh_app_selection.h"
#include "core/smart_phone.h"
#include "engine/base/enum_names.h"
#include "events/app_casino.h"
#include "scene/build.h"
#include "scene/hud_screen.h"

namespace gh {

namespace {

constexpr Vec2 kPageSize{480, 710};
constexpr float kReelY = 63;  // the machine's window, where the reel's standard place (0, -249) lands

constexpr TextStyle kSpinTitle{.weight = FontWeight::Bold,
                               .size = 26,
                               .color = theme::kCream,
                               .outlineColor = theme::kInk,
                               .outlineWidth = 2.5f,
                               .maxLines = 1};
constexpr TextStyle kCost{.weight = FontWeight::Bold, .size = 26, .color = theme::kInk, .maxLines = 1};
constexpr TextStyle kPrize{.weight = FontWeight::Bold,
                           .size = 38,
                           .color = theme::kButter,
                           .outlineColor = theme::kInk,
                           .outlineWidth = 3,
                           .maxLines = 1};
// Sets no maxLines, unlike the styles above, because the odds wrap over several lines.
constexpr TextStyle kOdds{.weight = FontWeight::Bold, .size = 24, .color = theme::kInk};

// Buttons hand the handlers their own node, from which the next page grows.
template <class F>
Button& AddPageButton(Node& page, std::string name, const ButtonSpec& spec, AppCasino& casino, F click) {
  Button& button = AddButton(page, std::move(name), spec);
  // The component is held through a Handle, so a click after it is gone does nothing. The button
  // can be captured by reference because the lambda is bound to that same button. The member
  // passed as click has to accept a Node pointer.
  button.OnClick(casino, [h = Handle<AppCasino>(casino), &button, click] {
    if (h) (h.get()->*click)(&button.node());
  });
  return button;
}

void BuildMainPage(Node& place, AppCasino& casino) {
  Node& page = place.AddChild("CasinoMainPage");
  casino._goMainPage = &page;
  AddSprite(page, "CasinoMainMachine", {.at = {0, 110}, .sprite = "SlotMachineBlue", .size = {230, 290}, .depth = 4});
  // The machine's window shows the best of its prizes, waiting.
  AddSprite(page, "CasinoMainReel", {.at = {0, 96}, .sprite = "Reel-GetDeraravuv3", .size = {84, 84}, .depth = 6});
  // The button's own caption stays empty; a separate label at depth 24 lies over it, so AppCasino
  // has a handle to the text and it gets the outlined title style.
  Button& standard = AddPageButton(page, "CasinoStandard", {.at = {0, -100}, .size = {340, 74}, .caption = ""}, casino,
                                   &AppCasino::Click_StandardSpin);
  casino._LabelStandardSpin = &AddLabel(standard.node(), "CasinoStandardCaption",
                                        {.at = {0, 3}, .size = {300, 40}, .style = kSpinTitle, .depth = 24});
  AddPageButton(page, "CasinoPremium",
                {.at = {0, -196}, .size = {340, 74}, .caption = "PREMIUM SPIN", .colours = theme::kOrangeButton},
                casino, &AppCasino::Click_PremiumSpin);
  AddLabel(
      page, "CasinoPremiumNote",
      {.at = {0, -254}, .size = {380, 26}, .text = "Win 25 to 500 Hb on every premium spin", .style = theme::kSmall});
}

void BuildSpinPage(Node& place, AppCasino& casino) {
  Node& page = place.AddChild("CasinoSpinPage");
  casino._goSpinPage = &page;
  casino._SlotMachine =
      &AddSprite(page, "CasinoMachine", {.at = {0, 80}, .sprite = "SlotMachineBlue", .size = {290, 366}, .depth = 4});
  Node& reel = page.AddChild("CasinoReelHolder");
  // The holder is raised by the 249 that the reel is lowered: 63 + 249 = 312, and 312 - 249 = 63
  // on the page. Code that puts the reel back at {0, -249} therefore lands it in the machine's
  // window.
  reel.SetPosition({0, kReelY + 249});
  casino._IconSpin = &AddSprite(reel, "CasinoReel", {.at = {0, -249}, .size = {106, 106}, .depth = 6});
  casino._LabelReward =
      &AddLabel(page, "CasinoPrize", {.at = {0, -127}, .size = {420, 44}, .style = kPrize, .depth = 8});
  casino._LabelCost = &AddLabel(page, "CasinoCost", {.at = {-10, -168}, .size = {260, 40}, .style = kCost, .depth = 6});
  casino._Veriduvi =
      &AddSprite(page, "CasinoCostGem", {.at = {92, -168}, .sprite = "Veriduvi0000", .size = {34, 30}, .depth = 7});
  Button& spin = AddButton(page, "CasinoSpin", {.at = {60, -240}, .size = {220, 70}, .caption = "SPIN!"});
  // Click_Spin takes no node, so it is bound directly and not through AddPageButton.
  spin.OnClick(casino, &AppCasino::Click_Spin);
  AddPageButton(page, "CasinoBack",
                {.at = {-150, -240}, .size = {110, 70}, .caption = "BACK", .colours = theme::kBlueButton}, casino,
                &AppCasino::Click_BackToMain);
  // While the reel runs nothing on the page takes a tap.
  Node& blocker = page.AddChild("CasinoBlockInput");
  TouchArea& area = blocker.Add<TouchArea>();
  area.SetSize(kPageSize);
  // Has to stay above the page's buttons (20) and the odds button (30). The odds button is outside
  // this page but still under the area: with the pages lowered by 30 it spans y from -385 to 325,
  // and that button is at 227.
  area.SetDepth(40);
  casino._BlockInput = &blocker;
  blocker.SetShown(false);
  page.SetShown(false);
}

void BuildInfoPage(Node& place, AppCasino& casino) {
  Node& page = place.AddChild("CasinoInfoPage");
  casino._goInfoPage = &page;
  AddSliced(page, "CasinoOddsCard", "ListRow", {0, 30}, {420, 470}, 3);
  casino._LabelOdds3Title =
      &AddLabel(page, "CasinoOddsTitle", {.at = {0, 210}, .size = {380, 70}, .style = theme::kHeading, .depth = 5});
  AddLabel(page, "CasinoOddsNote",
           {.at = {0, 150}, .size = {380, 30}, .text = "What a standard spin can win", .style = theme::kSmall});
  casino._LabelOdds3 =
      &AddLabel(page, "CasinoOdds",
                {.at = {0, 20}, .size = {380, 300}, .style = kOdds, .overflow = TextOverflow::Wrap, .depth = 5});
  AddPageButton(page, "CasinoInfoOK", {.at = {0, -250}, .size = {200, 64}, .caption = "OK!"}, casino,
                &AppCasino::Click_InfoOK);
  page.SetShown(false);
}

}  // namespace

// Returns null, with nothing built, when the phone has no node for the casino, so the caller has
// to check the result.
AppCasino* BuildCasinoScreen(Node& ui, SmartPhone& phone) {
  // The node's name comes from the enum value, padded to two digits: a value of 7 would look for
  // "App07_Casino", 12 for "App12_Casino". Renumbering or renaming the enum entry breaks the
  // lookup unless the node's name follows.
  const int index = static_cast<int>(GHAppSelection::Casino);
  Node* place =
      ui.FindDeep((index < 10 ? "App0" : "App") + std::to_string(index) + "_" + EnumName(GHAppSelection::Casino));
  if (!place) return nullptr;
  AppCasino& casino = place->Add<AppCasino>();
  // The sprite names of the reel start with this, as "Reel-GetDeraravuv3" on the main page does.
  casino.reelSpritePrefix = "Reel-";
  AddSliced(*place, "CasinoBack", "PhoneScreen", {}, kPageSize, 1);
  // Centred at 355 - 42 = 313, the bar spans y from 271 to 355, flush with the page's top.
  Sprite& bar = AddSliced(*place, "CasinoTitleBar", "PhoneTitleBar", {0, kPageSize.y / 2 - 42}, {kPageSize.x, 84}, 2);
  bar.SetColour(theme::kRed);
  AddLabel(bar.node(), "CasinoTitle",
           {.at = {0, -10}, .size = {420, 48}, .text = "CASINO", .style = theme::kTitle, .depth = 3});
  Node& pages = place->AddChild("CasinoPages");
  // Moves all pages down to clear the title bar; y = 0 on a page is -30 on the app's node.
  pages.SetPosition({0, -30});
  BuildMainPage(pages, casino);
  BuildSpinPage(pages, casino);
  BuildInfoPage(pages, casino);
  // A child of the app's node and not of a page, so switching pages does not hide it; AppCasino
  // gets its node for that.
  Button& odds = AddPageButton(
      *place, "CasinoOddsButton",
      {.at = {196, kPageSize.y / 2 - 128}, .size = {60, 56}, .caption = "?", .colours = theme::kBlueButton}, casino,
      &AppCasino::Click_Info);
  odds.SetDepth(30);
  casino._ButtonOddsParent = &odds.node();
  // A request that another subscriber has already handled is left alone, so one press does not act
  // twice. The call is static; casino is passed only as the subscriber.
  phone.AskBackHandled.Subscribe(casino, [](bool& handled) {
    if (!handled) handled = AppCasino::OnDeviceBackButtonPressed();
  });
  return &casino;
}

}  // namespace gh

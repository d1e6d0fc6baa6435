/*
 * Builds the Help page inside the phone and hands its labels, icon and buttons to an AppHelp
 * component, which handles the clicks. The page has one set of widgets for all help pages. A phone
 * event can choose the page to start on.
 */
#include "scene/help_screen.h"

#include "core/smart_phone.h"
#include "presentation/apps/app_help.h"
#include "scene/build.h"
#include "scene/hud_screen.h"
#include "scene/phone_screen.h"

namespace gh {

namespace {

constexpr TextStyle kContent{.weight = FontWeight::Bold, .size = 18, .color = theme::kInk, .lineSpacing = 1.08f};

}  // namespace

void BuildHelpScreen(Node& ui) {
  Node* place = AppPlace(ui, GHAppSelection::MoreHelp);
  // Without a place for this app there is nothing to attach to, and no AppHelp is created.
  if (!place) return;
  AppHelp& app = place->Add<AppHelp>();
  Node& title = AddAppPageBack(*place, "HelpTitle", "HELP", theme::kBlue);
  app._LabelTitle = title.Get<Label>();

  AddSliced(*place, "HelpCard", "ListRow", {0, -4}, {448, 524}, 2);
  Node& iconHolder = place->AddChild("HelpIcon");
  iconHolder.SetPosition({0, 196});
  app._SprIcon = &AddSprite(iconHolder, "Icon", {.sprite = "App-Icon-Help", .size = {104, 104}, .depth = 4});
  app._LabelContent = &AddLabel(
      *place, "HelpContent",
      {.at = {0, -42}, .size = {412, 340}, .style = kContent, .overflow = TextOverflow::ShrinkToFit, .depth = 12});

  // Centres the three buttons 40 units above the page's bottom edge.
  const float buttonsY = -kAppPageSize.y / 2 + 40;
  Node& prev = AddButton(*place, "HelpPrev",
                         {.at = {-150, buttonsY}, .size = {130, 56}, .caption = "BACK", .colours = theme::kBlueButton})
                   .node();
  prev.Get<Button>()->OnClick(app, &AppHelp::Click_Prev);
  Node& next = AddButton(*place, "HelpNext",
                         {.at = {150, buttonsY}, .size = {130, 56}, .caption = "NEXT", .colours = theme::kBlueButton})
                   .node();
  next.Get<Button>()->OnClick(app, &AppHelp::Click_Next);
  Node& legend =
      AddButton(*place, "HelpLegend",
                {.at = {0, buttonsY}, .size = {140, 56}, .caption = "LEGEND", .colours = theme::kOrangeButton})
          .node();
  legend.Get<Button>()->OnClick(app, &AppHelp::Click_Legend);
  // AppHelp gets the nodes rather than the Button components, which is why the node of each button
  // is kept above.
  app._ButtonPrev = &prev;
  app._ButtonNext = &next;
  app._ButtonLegend = &legend;

  // Another screen opens the help on its own page.
  if (SmartPhone* phone = place->GetInParents<SmartPhone>())
    phone->OnAppParam.Subscribe(app, [h = Handle<AppHelp>(&app)](GHAppSelection which, int page) {
      // Page numbers run from 1 to _TotalPages. Parameters for other apps, and numbers outside
      // that range, leave StartingItem as it was.
      if (which == GHAppSelection::MoreHelp && h && page >= 1 && page <= AppHelp::_TotalPages) h->StartingItem = page;
    });
}

}  // namespace gh

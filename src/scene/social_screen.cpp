/*
 * Builds the Social app's page inside the phone: a main page with its actions and a leaderboard
 * page that holds either the choice of boards or the scores of one. Pointers to the switchable
 * parts go into an AppSocial component, whose methods the buttons call. Only the main page is
 * shown at first. The device's back request is passed to the app unless another subscriber has
 * handled it.
 */
#include "scene/social_screen.h"

#include <string>

#include "core/gh_app_selection.h"
#include "core/smart_phone.h"
#include "engine/base/enum_names.h"
#include "engine/ui/scroll_view.h"
#include "scene/build.h"
#include "scene/hud_screen.h"
#include "services/app_social.h"

namespace gh {

namespace {

constexpr Vec2 kPage{480, 710};
constexpr float kTitleHeight = 84;
constexpr Color kSocialColour = Color::Rgb(0xf27bb5);
constexpr theme::ButtonColours kPinkButton{Color::Rgb(0xf27bb5), Color::Rgb(0xc9528f)};
constexpr TextStyle kListText{.weight = FontWeight::Bold,
                              .size = 19,
                              .color = theme::kCream,
                              .outlineColor = theme::kInk,
                              .outlineWidth = 2,
                              .align = TextAlign::Left,
                              .lineSpacing = 1.25f};
// Differs from kListText in its alignment alone. Names and scores are two separate labels, so
// their lines stay level only while font size and line spacing are equal in both styles.
constexpr TextStyle kListScore{.weight = FontWeight::Bold,
                               .size = 19,
                               .color = theme::kCream,
                               .outlineColor = theme::kInk,
                               .outlineWidth = 2,
                               .align = TextAlign::Right,
                               .lineSpacing = 1.25f};

// Adds one of the page's wide buttons, centred at height `y`, and ties its click to the app.
// `click` is a template parameter so that it goes to OnClick in its own type. The button is
// returned for callers that need its parts, as the login button does.
template <class Click>
Button& Wide(Node& parent, std::string name, float y, std::string caption, std::string icon,
             const theme::ButtonColours& colours, AppSocial& app, Click click) {
  Button& button = AddButton(
      parent, std::move(name),
      {.at = {0, y}, .size = {360, 64}, .caption = std::move(caption), .colours = colours, .icon = std::move(icon)});
  button.OnClick(app, click);
  return button;
}

void BuildMainPage(Node& place, AppSocial& app) {
  Node& page = place.AddChild("SocialMainPage");
  app.goMainPage = &page;
  AddSliced(page, "SocialCard", "ListRow", {0, 170}, {440, 150}, 3);
  AddSprite(page, "SocialPicture", {.at = {-150, 172}, .sprite = "App-Icon-Social", .size = {96, 96}, .depth = 6});
  AddLabel(page, "SocialIntro",
           {.at = {50, 172},
            .size = {280, 110},
            .text = "Climb the boards, collect the awards and show off your room!",
            .style = theme::kBody,
            .overflow = TextOverflow::Wrap,
            .depth = 6});
  // The four actions stand 80 apart and are 64 high, which leaves gaps of 16.
  Wide(page, "SocialLeaderboards", 50, "LEADERBOARDS", "IconLeaderboard", theme::kBlueButton, app,
       &AppSocial::Click_Leaderboards);
  Wide(page, "SocialAchievements", -30, "ACHIEVEMENTS", "Star", theme::kOrangeButton, app,
       &AppSocial::Click_ShowAchievementsView);
  Wide(page, "SocialShare", -110, "SHARE MY ROOM", "IconShare", kPinkButton, app, &AppSocial::Click_ShareRoom);
  Wide(page, "SocialInvite", -190, "INVITE FRIENDS", "App-Icon-Social", kPinkButton, app,
       &AppSocial::Click_InviteFriends);

  // The login button has a parent of its own, so the app can show or hide it without touching the
  // actions above.
  Node& services = page.AddChild("SocialGameServices");
  app.goGameServicesParent = &services;
  Button& login = Wide(services, "SocialLogin", -275, "Login", "IconSignIn", theme::kVioletButton, app,
                       &AppSocial::Click_GameServicesController);
  // The status text is the button's own caption, so the app can replace "Login" through this
  // pointer. If there is no such child, the pointer is not set here.
  if (Node* caption = login.node().Find("Caption")) app.LabelGameServicesStatus = caption->Get<Label>();
  Node& other = page.AddChild("SocialGameCenter");
  other.SetShown(false);
  app.goGameCenterParent = &other;
}

// Builds two groups over the same area, the board buttons and the score list, of which one should
// show at a time. The title and the back button belong to the page itself and stay in both cases.
void BuildLeaderboardPage(Node& place, AppSocial& app) {
  Node& page = place.AddChild("SocialLeaderboardPage");
  app.goLeaderboardPage = &page;
  app.LabelLBTitle = &AddLabel(page, "SocialBoardsTitle",
                               {.at = {0, 240}, .size = {400, 40}, .text = "Leaderboards", .style = theme::kHeading});

  Node& buttons = page.AddChild("SocialBoardButtons");
  app.goLBButtons = &buttons;
  Wide(buttons, "LBBoxes", 160, "BOXES OPENED", "IconLeaderboard", theme::kBlueButton, app, &AppSocial::Click_LBBoxes);
  Wide(buttons, "LBMining", 85, "MINING TAPS", "IconLeaderboard", theme::kBlueButton, app, &AppSocial::Click_LBMining);
  Wide(buttons, "LBResets25", 10, "REINVESTS", "IconLeaderboard", theme::kBlueButton, app,
       &AppSocial::Click_LBResets25);
  Wide(buttons, "LBTasks", -65, "TASKS DONE", "IconLeaderboard", theme::kBlueButton, app, &AppSocial::Click_LBTasks);
  Wide(buttons, "LBAll", -150, "ALL BOARDS", "", theme::kVioletButton, app, &AppSocial::Click_ShowLeaderboardsView);

  Node& list = page.AddChild("SocialBoardList");
  app.goLBList = &list;
  AddBox(list, "SocialListBack", {.at = {0, 30}, .size = {440, 360}, .colour = theme::kPlum, .depth = 2});
  // The list gets a panel of its own because the clipping belongs to a panel: it cuts off the
  // scores and leaves the ground and the button below whole. The clip is 420 by 340, 10 units
  // inside the ground on each side.
  Node& clip = AddPanel(list, "SocialListClip", {.depth = 63}).node();
  clip.SetPosition({0, 30});
  clip.Get<Panel>()->SetClip(Rect::Centered({0, 0}, {420, 340}));
  ScrollView& scroll = clip.Add<ScrollView>();
  scroll.SetSize({420, 340});
  Node& content = clip.AddChild("SocialListContent");
  scroll.SetContent(content);
  // Equal to the height of the view, so there is nothing to scroll until a greater extent is set.
  scroll.SetContentExtent(340);
  // Half the view's height: the content's origin lies on the clip's top edge, and the labels start
  // 14 below it. At 312 high they end 14 above the bottom edge.
  content.SetPosition({0, 170});
  // Both columns grow downwards from the top of the list, one line per score.
  app.LabelLBName = &AddLabel(content, "LabelLBName",
                              {.at = {-196, -14},
                               .size = {290, 312},
                               .style = kListText,
                               .overflow = TextOverflow::Wrap,
                               .pivot = {0, 1},
                               .depth = 5});
  app.LabelLBScore = &AddLabel(content, "LabelLBScore",
                               {.at = {196, -14},
                                .size = {110, 312},
                                .style = kListScore,
                                .overflow = TextOverflow::Wrap,
                                .pivot = {1, 1},
                                .depth = 5});
  // Keeps a short list at the top of its box, so that the first name and the first score share a
  // line.
  app.LabelLBName->SetTopAligned(true);
  app.LabelLBScore->SetTopAligned(true);
  app.LBScrollView = &scroll;
  Wide(list, "SocialFullBoard", -195, "FULL BOARD", "IconLeaderboard", theme::kVioletButton, app,
       &AppSocial::Click_ShowGlobalBoards);
  // Hidden until a board is chosen, since its ground, from 210 down to -150, would cover the board
  // buttons.
  list.SetShown(false);

  AddButton(page, "SocialBack", {.at = {0, -280}, .size = {200, 56}, .caption = "BACK", .colours = theme::kRedButton})
      .OnClick(app, &AppSocial::Click_BackToMain);
  page.SetShown(false);
}

}  // namespace

// Needs both the app's place and a phone around it; if either is absent, nothing is added.
void BuildSocialScreen(Node& ui) {
  Node* place = ui.FindDeep("App06_Social");
  SmartPhone* phone = place ? place->GetInParents<SmartPhone>() : nullptr;
  if (!place || !phone) return;
  AppSocial& app = place->Add<AppSocial>();
  app.Background = &AddSliced(*place, "SocialBack", "PhoneScreen", {}, kPage, 0);
  // The bar is centred half its height below the page's top: at 313, it covers 271 to 355.
  Sprite& bar = AddSliced(*place, "SocialTitleBar", "PhoneTitleBar", {0, kPage.y / 2 - kTitleHeight / 2},
                          {kPage.x, kTitleHeight}, 2);
  bar.SetColour(kSocialColour);
  AddLabel(bar.node(), "SocialTitle",
           {.at = {0, -10}, .size = {360, 48}, .text = "SOCIAL", .style = theme::kTitle, .depth = 3});
  Node& body = place->AddChild("SocialBody");
  // Moves both pages down, clear of the title bar: the main page's card then ends at 215. The
  // lowest button, centred at -280, reaches -338, still inside the page's edge at -355.
  body.SetPosition({0, -30});
  BuildMainPage(body, app);
  BuildLeaderboardPage(body, app);
  phone->AskBackHandled.Subscribe(app, [](bool& handled) {
    // Asks the app only when the press is still free, so one press does not go back twice.
    if (!handled) handled = AppSocial::OnDeviceBackButtonPressed();
  });
}

}  // namespace gh

/*
 * Builds the Cloud Save app inside its node on the phone: a main page with the status and three
 * buttons, and a hidden page with a scrolling list of cloud files. BuildCloudSaveScreen registers
 * the row builder as a template, adds AppCloudSave and hands it to the two page builders, which
 * fill its handles and bind the buttons to it. Rows carry a MenuItemCloudSave each, and their
 * restore and delete buttons talk to that item and not to the app. Without the app's node, or a
 * SmartPhone above it, nothing is built.
 */
#include "scene/cloud_save_screen.h"

#include "core/gh_app_selection.h"
#include "core/smart_phone.h"
#include "engine/ui/scroll_view.h"
#include "scene/build.h"
#include "scene/hud_screen.h"
#include "services/app_cloud_save.h"

namespace gh {

namespace {

constexpr Vec2 kPage{480, 710};
constexpr float kTitleHeight = 84;
constexpr Vec2 kRow{456, 112};
// Has to exceed the row height of 112; the rest, 12, is the gap between cards.
constexpr float kRowPitch = 124;
// Shows a little under four rows at a time: 470 / 124 is about 3.8.
constexpr float kListHeight = 470;

constexpr TextStyle kStatus{.weight = FontWeight::Bold, .size = 21, .color = theme::kInk, .lineSpacing = 1.2f};
constexpr TextStyle kRowDevice{
    .weight = FontWeight::Bold, .size = 18, .color = theme::kInk, .align = TextAlign::Left, .maxLines = 2};
constexpr TextStyle kRowWhen{
    .weight = FontWeight::Bold, .size = 15, .color = theme::kSlate, .align = TextAlign::Left, .maxLines = 2};

// One cloud file; its top edge is the row's origin.
void BuildRow(Node& row) {
  MenuItemCloudSave& item = row.Add<MenuItemCloudSave>();
  Node& body = row.AddChild("Body");
  // Lowered by half the height, 56, so the card hangs from the origin and spans y from 0 to -112.
  body.SetPosition({0, -kRow.y / 2});
  AddSliced(body, "Card", "ListRow", {}, kRow, 2);
  AddSprite(body, "Cloud", {.at = {-186, 2}, .sprite = "IconSettings-Cloud", .size = {60, 52}, .depth = 4});
  // With the pivot at the left edge the text starts at x = -146 and its box ends at 50, short of
  // the restore button, which begins at 108 - 42 = 66.
  item.LabelDevice = &AddLabel(
      body, "LabelDevice", {.at = {-146, 20}, .size = {196, 48}, .style = kRowDevice, .pivot = {0, 0.5f}, .depth = 5});
  item.LabelName = &AddLabel(body, "LabelName",
                             {.at = {-146, -26}, .size = {196, 40}, .style = kRowWhen, .pivot = {0, 0.5f}, .depth = 5});
  // The click lambdas keep a Handle and not a reference, so a click that comes after the item is
  // gone does nothing.
  Handle<MenuItemCloudSave> handle(&item);
  AddButton(body, "CloudRestore",
            {.at = {108, 2}, .size = {84, 64}, .colours = theme::kGreenButton, .icon = "IconCloudDown", .depth = 6})
      .OnClick(item, [handle] {
        if (handle) handle->Click_Restore();
      });
  AddButton(body, "CloudDelete",
            {.at = {186, 2}, .size = {56, 64}, .colours = theme::kRedButton, .icon = "IconTrash", .depth = 6})
      .OnClick(item, [handle] {
        if (handle) handle->Click_Delete();
      });
}

void BuildMainPage(Node& body, AppCloudSave& app) {
  Node& page = body.AddChild("CloudMainPage");
  app._MainPage = &page;
  AddSliced(page, "CloudCard", "ListRow", {0, 120}, {440, 300}, 3);
  AddSprite(page, "CloudPicture", {.at = {0, 190}, .sprite = "App-Icon-CloudSave", .size = {120, 120}, .depth = 5});
  app._LabelStatus = &AddLabel(page, "CloudStatus",
                               {.at = {0, 52}, .size = {400, 100}, .style = kStatus, .overflow = TextOverflow::Wrap});
  AddButton(page, "CloudSaveNow", {.at = {0, -80}, .size = {340, 64}, .caption = "SAVE NOW", .icon = "IconShare"})
      .OnClick(app, &AppCloudSave::Click_SaveCloud);
  Button& list = AddButton(page, "CloudList",
                           {.at = {0, -160},
                            .size = {340, 64},
                            .caption = "RESTORE A SAVE",
                            .colours = theme::kBlueButton,
                            .icon = "IconCloudDown"});
  // Click_CloudList wants the node of the button that was tapped, which a plain member binding
  // would not pass.
  Handle<Node> sender(&list.node());
  list.OnClick(app, [&app, sender] { app.Click_CloudList(sender.get()); });
  AddButton(page, "CloudLoad",
            {.at = {0, -240},
             .size = {340, 56},
             .caption = "ALL SAVED GAMES",
             .colours = theme::kVioletButton,
             .style = theme::kCaption})
      .OnClick(app, &AppCloudSave::Click_LoadCloud);
}

void BuildListPage(Node& body, AppCloudSave& app) {
  Node& page = body.AddChild("CloudListPage");
  app._CloudListPage = &page;
  AddLabel(page, "CloudListTitle",
           {.at = {0, 275}, .size = {400, 36}, .text = "Your cloud saves", .style = theme::kHeading});
  // A panel of its own, since clipping is set per panel. It spans y from -215 to 255, between the
  // title above and the back button below.
  Node& clip = AddPanel(page, "CloudListClip", {.depth = 63}).node();
  clip.SetPosition({0, 20});
  clip.Get<Panel>()->SetClip(Rect::Centered({0, 0}, {kPage.x, kListHeight}));
  ScrollView& scroll = clip.Add<ScrollView>();
  scroll.SetSize({kPage.x, kListHeight});
  Node& rows = clip.AddChild("CloudRows");
  // Puts the rows' origin on the clip's top edge. Rows hang from their origin, so the first spans
  // 235 to 123 and, one pitch lower, the second starts at 111.
  rows.SetPosition({0, kListHeight / 2});
  scroll.SetContent(rows);
  // A hidden model row that stands for no file. It comes from the same BuildRow that is registered
  // as the template, so both have the same layout.
  Node& first = rows.AddChild("Restore_Item 000");
  BuildRow(first);
  first.SetShown(false);
  app._RestoreMenuItem = &first;
  app._GridRestore = &rows;
  app._RestoreScrollView = &scroll;
  // Gives the app the spacing that belongs to this row height, so the two are changed together
  // here.
  app.rowPitch = kRowPitch;
  // A child of the page and not of the clip, so it does not scroll with the rows; depth 64 is one
  // above the clip's panel.
  app._LabelRestoreLoading = &AddLabel(
      page, "CloudLoading",
      {.at = {0, 60}, .size = {400, 120}, .style = theme::kBody, .overflow = TextOverflow::Wrap, .depth = 64});
  AddButton(page, "CloudBack", {.at = {0, -268}, .size = {200, 56}, .caption = "BACK", .colours = theme::kRedButton})
      .OnClick(app, [&app] { app.Click_Back(nullptr); });
  page.SetShown(false);
}

}  // namespace

void BuildCloudSaveScreen(Node& ui) {
  Node* place = ui.FindDeep("App21_CloudSave");
  // A missing node leaves the phone null too, so the check below covers both cases before anything
  // is registered or added.
  SmartPhone* phone = place ? place->GetInParents<SmartPhone>() : nullptr;
  if (!place || !phone) return;
  // AppCloudSave's constant is the key, so the name used here and in the app cannot drift apart.
  ui.scene().AddTemplate(AppCloudSave::kRowTemplate, BuildRow);
  AppCloudSave& app = place->Add<AppCloudSave>();
  app.Background = &AddSliced(*place, "CloudPageBack", "PhoneScreen", {}, kPage, 0);
  Sprite& bar = AddSliced(*place, "CloudTitleBar", "PhoneTitleBar", {0, kPage.y / 2 - kTitleHeight / 2},
                          {kPage.x, kTitleHeight}, 2);
  bar.SetColour(theme::kBlue);
  AddLabel(bar.node(), "CloudTitle",
           {.at = {0, -10}, .size = {360, 48}, .text = "CLOUD SAVE", .style = theme::kTitle, .depth = 3});
  Node& body = place->AddChild("CloudBody");
  body.SetPosition({0, -30});
  BuildMainPage(body, app);
  BuildListPage(body, app);
  // Acts only if nobody has handled the back request yet; app is just the subscriber, as the call
  // is static.
  phone->AskBackHandled.Subscribe(app, [](bool& handled) {
    if (!handled) handled = AppCloudSave::OnDeviceBackButtonPressed();
  });
}

}  // namespace gh

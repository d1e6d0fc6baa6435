/*
 * Builds the Settings app's page: a main page, a group of developer controls on it and a credits
 * page, of which the main page alone is shown at first. The builders store pointers to the parts
 * in one AppSettings component and subscribe its methods to the controls, so that component must
 * be added before them. Taps then go from a control to an AppSettings method. The phone's back
 * request reaches the app through AskBackHandled.
 */
#include "scene/settings_screen.h"

#include <span>

#include "core/panel_main.h"
#include "core/platform_host.h"
#include "core/smart_phone.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "platform/config.h"
#include "presentation/apps/app_settings.h"
#include "scene/build.h"
#include "scene/game_neighbours.h"
#include "scene/hud_screen.h"
#include "scene/phone_screen.h"

namespace gh {

namespace {

// Positions on the page count from its centre with y upwards, so the page's top edge is half its
// height and this lies 84 units below it.
constexpr float kTop = kAppPageSize.y / 2 - 84;  // under the title bar
constexpr Vec2 kOptionRow{420, 58};
constexpr TextStyle kOptionText{
    .weight = FontWeight::Bold, .size = 21, .color = theme::kInk, .align = TextAlign::Left, .maxLines = 1};
constexpr TextStyle kVersionText{.weight = FontWeight::Bold, .size = 14, .color = theme::kSlate, .lineSpacing = 1.1f};
constexpr TextStyle kSectionText{.weight = FontWeight::Bold, .size = 15, .color = theme::kSlate, .maxLines = 1};
constexpr TextStyle kNameText{.weight = FontWeight::Bold, .size = 24, .color = theme::kInk, .maxLines = 1};
constexpr TextStyle kListText{.weight = FontWeight::Bold, .size = 16, .color = theme::kInk, .lineSpacing = 1.15f};
constexpr TextStyle kFieldText{.weight = FontWeight::Bold, .size = 17, .color = theme::kInk, .maxLines = 1};
constexpr TextStyle kDevButton{.weight = FontWeight::Bold,
                               .size = 15,
                               .color = theme::kCream,
                               .outlineColor = theme::kInk,
                               .outlineWidth = 2,
                               .maxLines = 1};

// An on/off switch: a groove that turns green and a knob that slides across. The look follows every change.
Toggle& AddSwitch(Node& parent, const std::string& name, Vec2 at) {
  Node& node = parent.AddChild(name);
  node.SetPosition(at);
  Toggle& toggle = node.Add<Toggle>();
  toggle.SetSize({88, 52});
  toggle.SetPressScale(0.96f);
  toggle.SetDepth(20);
  Sprite& track = AddSprite(node, "Track", {.sprite = "Switch-Track", .size = {68, 40}, .depth = 21});
  Sprite& knob = AddSprite(node, "Knob", {.sprite = "Switch-Knob", .size = {36, 36}, .depth = 22});
  // The function outlives this call inside the toggle's subscription, so it holds handles and
  // skips a sprite that no longer exists. The knob moves 14 units to either side: it is 36 wide
  // and so reaches 32, two units short of the end of the 68-wide track.
  auto paint = [track = Handle<Sprite>(&track), knob = Handle<Sprite>(&knob)](bool on) {
    if (Sprite* t = track.get()) t->SetColour(on ? theme::kGreen : theme::kGrey);
    if (Sprite* k = knob.get()) k->node().SetPosition({on ? 14.f : -14.f, 0});
  };
  // Draws the off look at once, since a new switch has had no change yet to paint it.
  paint(false);
  toggle.Changed.Subscribe(toggle, paint);
  return toggle;
}

// One option row: its name at the left, its switch at the right, a hairline under it.
Toggle& AddOption(Node& options, const std::string& name, const char* caption, AppSettings& app,
                  void (AppSettings::*handler)()) {
  // The node names are built from `name`, and BuildMainPage looks rows up by them: "Notifications"
  // gives the row "OptionNotifications" and the switch "ToggleNotifications".
  Node& row = options.AddChild("Option" + name);
  AddLabel(row, "Name",
           {.at = {-196, 0}, .size = {300, 40}, .text = caption, .style = kOptionText, .pivot = {0, 0.5f}});
  AddBox(row, "Line",
         {.at = {0, -kOptionRow.y / 2}, .size = {396, 2}, .colour = theme::kMist, .radius = 1, .depth = 3});
  Toggle& toggle = AddSwitch(row, "Toggle" + name, {164, 0});
  // The new state is dropped here: the handler takes no argument, so the app must learn the state
  // in another way. The handle keeps a late change from reaching an app that is gone.
  toggle.Changed.Subscribe(app, [h = Handle<AppSettings>(&app), handler](bool) {
    if (AppSettings* a = h.get()) (a->*handler)();
  });
  return toggle;
}

// Lays the page out from the top down: the card with the option rows, the two buttons, then the
// version label. The heights hang together through cardHeight and buttonsY, so a taller card
// pushes the rest down.
void BuildMainPage(Node& page, AppSettings& app) {
  // Five rows of 58 and 20 units to spare make 310. The 5 must match the number of AddOption calls
  // below, or the card no longer fits its rows.
  const float cardHeight = 5 * kOptionRow.y + 20;
  AddSliced(page, "OptionsCard", "ListRow", {0, kTop - 14 - cardHeight / 2}, {440, cardHeight}, 2);
  Node& options = page.AddChild("SettingsOptions");
  // The card's top is at kTop - 14 and the first row's top at kTop - 24, which leaves 10 of the 20
  // spare units above the rows and 10 below them.
  options.SetPosition({0, kTop - 24 - kOptionRow.y / 2});
  Grid& grid = options.Add<Grid>();
  grid.cell = kOptionRow;
  app._GridOptions = &options;
  app._ToggleMusic = &AddOption(options, "Music", "Music", app, &AppSettings::Click_MusicToggle);
  app._ToggleSound = &AddOption(options, "Sound", "Sound Effects", app, &AppSettings::Click_SoundToggle);
  app._ToggleNotifications =
      &AddOption(options, "Notifications", "Notifications", app, &AppSettings::Click_NotificationToggle);
  // Keeps the whole row, with its name and line, apart from the switch inside it.
  app._OptionNotifications = options.Find("OptionNotifications");
  app._ToggleRewards = &AddOption(options, "Rewards", "Task E-mails", app, &AppSettings::Click_TaskEmails);
  app._ToggleAutoOpenBox =
      &AddOption(options, "AutoOpenBox", "Open Boxes Automatically", app, &AppSettings::Click_AutoOpenBoxesToggle);
  // The hairline separates a row from the next one, so the bottom row goes without. A row added
  // after this one needs the lookup moved to it.
  if (Node* last = options.Find("OptionAutoOpenBox"))
    if (Node* line = last->Find("Line")) line->SetShown(false);
  // Places the rows, so it comes after they have been added; the button row below follows the same
  // order.
  grid.Reposition();

  // The card ends at kTop - 324 and this is kTop - 370, so buttons 58 high begin 17 units under
  // the card.
  const float buttonsY = kTop - cardHeight - 60;
  Node& buttons = page.AddChild("SettingsButtons");
  // Half a cell to the left of the middle: two cells of 212 then centre at -106 and 106.
  buttons.SetPosition({-106, buttonsY});
  Grid& row = buttons.Add<Grid>();
  row.direction = Grid::Direction::Right;
  row.cell = {212, 64};
  row.per_line = 1;
  app._GridButtons = &buttons;
  AddButton(buttons, "SettingsReset", {.size = {196, 58}, .caption = "RESET ERA", .colours = theme::kRedButton})
      .OnClick(app, &AppSettings::Click_ResetGame);
  // The handler wants the button's node, which is looked up by name at the time of the tap; the
  // name in FindDeep must stay equal to the one given here.
  AddButton(buttons, "SettingsCredits", {.size = {196, 58}, .caption = "CREDITS", .colours = theme::kBlueButton})
      .OnClick(app, [h = Handle<AppSettings>(&app)] {
        if (AppSettings* a = h.get()) a->Click_Credits(a->node().FindDeep("SettingsCredits"));
      });
  row.Reposition();

  // The version and the account id: a tap copies them.
  Node& version = page.AddChild("SettingsVersion");
  version.SetPosition({0, buttonsY - 62});
  Button& copy = version.Add<Button>();
  copy.SetSize({300, 48});
  copy.SetPressScale(0.97f);
  copy.OnClick(app, &AppSettings::Click_LabelAppVersion);
  app._LabelAppVersion = &AddLabel(version, "LabelAppVersion", {.size = {300, 44}, .style = kVersionText, .depth = 12});
}

// A small developer button.
Button& AddDevButton(Node& parent, const std::string& name, const char* caption, Vec2 at) {
  return AddButton(
      parent, name,
      {.at = at, .size = {100, 46}, .caption = caption, .colours = theme::kVioletButton, .style = kDevButton});
}

// A field that hands its text over when Enter is pressed.
TextInput& AddDevField(Node& parent, const std::string& name, const char* hint, Vec2 at) {
  Node& node = parent.AddChild(name);
  node.SetPosition(at);
  AddSliced(node, "Ground", "InputField", {}, {120, 46}, 20);
  TextInput& field = node.Add<TextInput>();
  field.SetSize({108, 40});
  field.SetStyle(kFieldText);
  field.SetDepth(21);
  // Nine digits make at most 999,999,999, which still fits a signed 32-bit integer.
  field.max_length = 9;
  field.SetHint(hint);
  return field;
}

// Builds the developer controls as one group whose heading stands at `top`, with the rest below
// it. The group starts hidden, and the app holds its node in _DeveloperButtons, so showing that
// one node brings up the controls together.
void BuildDeveloperButtons(Node& page, AppSettings& app, float top) {
  Node& dev = page.AddChild("SettingsDeveloper");
  dev.SetPosition({0, top});
  dev.SetShown(false);
  app._DeveloperButtons = &dev;
  // The ground reaches from 10 above the group's origin to 114 below it. The fields, centred at
  // -86 and 46 high, end at -109, just inside.
  AddBox(dev, "Ground", {.at = {0, -52}, .size = {448, 124}, .colour = Color::Rgb(0xe9e1f8), .radius = 14, .depth = 1});
  AddLabel(dev, "Heading", {.at = {0, 0}, .size = {300, 20}, .text = "DEVELOPER", .style = kSectionText});
  // The four buttons are 100 wide and stand 110 apart, which leaves gaps of 10.
  AddDevButton(dev, "SettingsDebugNextDay", "NEXT DAY", {-165, -32}).OnClick(app, &AppSettings::Click_DebugNextDay);
  AddDevButton(dev, "SettingsDebugOffline", "OFFLINE", {-55, -32}).OnClick(app, &AppSettings::Click_DebugAwardOffline);
  AddDevButton(dev, "SettingsDebugCard", "CARD", {55, -32}).OnClick(app, &AppSettings::Click_DebugSpawnRandom);
  AddDevButton(dev, "SettingsDebugFast", "FAST", {165, -32}).OnClick(app, &AppSettings::Click_DebugFastMode);
  TextInput& veriduvi = AddDevField(dev, "SettingsDebugVeriduvi", "Veriduvi", {-150, -86});
  // The text is passed on as typed, with no check or conversion here.
  veriduvi.Submitted.Subscribe(app, [h = Handle<AppSettings>(&app)](const std::string& text) {
    if (h) h->Submit_Veriduvi(text);
  });
  TextInput& level = AddDevField(dev, "SettingsDebugLevel", "Level", {-20, -86});
  level.Submitted.Subscribe(app, [h = Handle<AppSettings>(&app)](const std::string& text) {
    if (h) h->Submit_Level(text);
  });
  AddLabel(dev, "PopupsName",
           {.at = {64, -86}, .size = {90, 40}, .text = "Pop-ups", .style = kSectionText, .pivot = {0, 0.5f}});
  Toggle& popups = AddSwitch(dev, "ToggleDorozevoPopups", {176, -86});
  popups.Changed.Subscribe(app, [h = Handle<AppSettings>(&app)](bool) {
    if (h) h->Click_DorOzevoPopupsToggle();
  });
  app._ToggleDorozevoPopups = &popups;
}

// Who made the game and what it is made with. Links show only where an address is configured.
void BuildCreditsPage(Node& page, AppSettings& app) {
  // The card stands under the title bar, clear of it, and above the back button.
  AddSliced(page, "CreditsCard", "ListRow", {0, (kTop - 14 - 240) / 2}, {440, kTop - 14 + 240}, 2);
  // The height of the next heading, moved down as the page is filled. The lambda below captures it
  // by reference, so the order of the calls is the order on the page: headings come at kTop - 46,
  // - 122, - 198, - 348 and - 408.
  float y = kTop - 46;
  // A heading, a name under it and, where an address is set, a link button beside the name.
  auto section = [&](const std::string& name, const char* heading, const char* who,
                     AppSettings::CreditURLinkClick which, void (AppSettings::*click)()) {
    // Without an address there is no button and the name is centred. With one, the name moves 60
    // to the left and the button takes the room from 60 to 180.
    const bool linked = !AppSettings::CreditAddress(which).empty();
    AddLabel(page, name + "Heading", {.at = {0, y}, .size = {400, 22}, .text = heading, .style = kSectionText});
    AddLabel(page, name + "Name",
             {.at = {linked ? -60.f : 0.f, y - 30}, .size = {260, 34}, .text = who, .style = kNameText});
    if (linked)
      AddButton(page, "Credit" + std::string(who),
                {.at = {120, y - 30}, .size = {120, 46}, .caption = "VISIT", .colours = theme::kBlueButton})
          .OnClick(app, click);
    y -= 76;
  };
  section("Developer", "DEVELOPED BY", "Quorvel", AppSettings::CreditURLinkClick::Quorvel,
          &AppSettings::Click_Credit_Quorvel);
  section("Publisher", "PUBLISHED BY", "Tivvetson", AppSettings::CreditURLinkClick::Tivvetson,
          &AppSettings::Click_Credit_Tivvetson);
  AddLabel(page, "MadeWithHeading", {.at = {0, y}, .size = {400, 22}, .text = "MADE WITH", .style = kSectionText});
  // The pivot at the top edge makes the text hang down from y - 14. The bytes \xc2\xb7 are a
  // middle dot in UTF-8; the space after them also ends the hex escape, which would otherwise
  // swallow a following letter from a to f or a digit.
  AddLabel(page, "MadeWith",
           {.at = {0, y - 14},
            .size = {400, 120},
            .text = "SDL2 with SDL_image, SDL_ttf and SDL_mixer\nSQLite \xc2\xb7 libsodium \xc2\xb7 libcurl\n"
                    "JSON for Modern C++ \xc2\xb7 CLI11 \xc2\xb7 {fmt} \xc2\xb7 UTF8-CPP\nTweeny's easing \xc2\xb7 "
                    "Howard Hinnant's date",
            .style = kListText,
            .overflow = TextOverflow::Wrap,
            .pivot = {0.5f, 1}});
  // The text box ends 134 below its heading, so this step leaves 16 units before the next one.
  y -= 150;
  AddLabel(page, "TypeHeading", {.at = {0, y}, .size = {400, 22}, .text = "TYPE", .style = kSectionText});
  AddLabel(page, "Type", {.at = {0, y - 24}, .size = {400, 24}, .text = "M PLUS 2", .style = kListText});
  y -= 60;
  AddLabel(page, "BakedHeading",
           {.at = {0, y}, .size = {400, 22}, .text = "ART AND SOUND BAKED WITH", .style = kSectionText});
  AddLabel(page, "Baked",
           {.at = {0, y - 14},
            .size = {400, 70},
            .text = "librsvg \xc2\xb7 stb_rect_pack \xc2\xb7 abcMIDI \xc2\xb7 FluidSynth\nthe TimGM6mb sound font "
                    "\xc2\xb7 SoX \xc2\xb7 Vorbis tools",
            .style = kListText,
            .overflow = TextOverflow::Wrap,
            .pivot = {0.5f, 1}});
  AddButton(page, "CreditsBack", {.at = {0, -kAppPageSize.y / 2 + 48}, .size = {200, 58}, .caption = "BACK"})
      .OnClick(app, [h = Handle<AppSettings>(&app)] {
        if (AppSettings* a = h.get()) a->Click_Credits_Back(a->node().FindDeep("CreditsBack"));
      });
}

}  // namespace

// Does nothing when the interface has no place for this app. Otherwise it fills that place once; a
// second call would add another component and another set of pages.
void BuildSettingsScreen(Node& ui) {
  Node* place = AppPlace(ui, GHAppSelection::MoreSettings);
  if (!place) return;
  AppSettings& app = place->Add<AppSettings>();
  app.SetAppNeighbours(MakeGameAppNeighbours());
  AddAppPageBack(*place, "SettingsTitle", "SETTINGS", theme::kSlate);
  Node& main = place->AddChild("SettingsMainPage");
  app._MainPage = &main;
  BuildMainPage(main, app);
  // The group's ground reaches 114 below this point, so it ends 26 units above the page's bottom
  // edge.
  BuildDeveloperButtons(main, app, -kAppPageSize.y / 2 + 140);
  Node& credits = place->AddChild("SettingsCreditsPage");
  // Both pages fill the same place, so one of them has to be hidden while the other is shown.
  credits.SetShown(false);
  app._CreditsPage = &credits;
  BuildCreditsPage(credits, app);

  // Outside a phone the page is still built, only without an answer to the back button.
  if (SmartPhone* phone = place->GetInParents<SmartPhone>())
    phone->AskBackHandled.Subscribe(app, [](bool& handled) {
      // The flag is shared by those who answer the request: a press that is already handled is
      // left alone, and the result tells later ones whether Settings used it.
      if (!handled) handled = AppSettings::OnDeviceBackButtonPressed();
    });
}

}  // namespace gh

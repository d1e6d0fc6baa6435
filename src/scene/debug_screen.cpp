/*
 * Builds the debug app's two pages and the frame-rate label, and gives the app pointers to each.
 * Buttons of the list come from tables that pair a caption with a method of the app, while two
 * text fields pass what was typed to a method that takes a string. The storage page hangs its
 * tests on a benchmark component of its own and starts hidden behind the main page. The label
 * lives under the interface root rather than in the app's page, so it doesn't depend on the page
 * being shown. Nothing is built when the menu switch is off or the app has no place.
 */
#include "scene/debug_screen.h"

#include <exception>

#include "core/d.h"
#include "core/developer_settings.h"
#include "core/save_system_diff.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "platform/config.h"
#include "presentation/apps/app_debug.h"
#include "scene/build.h"
#include "scene/hud_screen.h"
#include "scene/phone_screen.h"

namespace gh {

namespace {

// An entry is smaller than its cell of 216 by 66, which leaves 12 units between columns and 10
// between rows.
constexpr Vec2 kEntry{204, 56};
constexpr Vec2 kCell{216, 66};
constexpr TextStyle kEntryCaption{.weight = FontWeight::Bold,
                                  .size = 17,
                                  .color = theme::kCream,
                                  .outlineColor = theme::kInk,
                                  .outlineWidth = 2,
                                  .maxLines = 1};
constexpr TextStyle kFieldText{.weight = FontWeight::Bold, .size = 18, .color = theme::kInk, .maxLines = 1};
constexpr TextStyle kResultText{.weight = FontWeight::Bold, .size = 24, .color = theme::kInk, .maxLines = 1};
constexpr TextStyle kFpsText{
    .weight = FontWeight::Bold, .size = 15, .color = theme::kButter, .align = TextAlign::Left, .maxLines = 1};

using Click = void (AppDebug::*)();

// One button of the list. The name becomes the cell's node name and, with "Button" added, the
// button's; the strings must outlive the build, as literals do. An entry that gives no colours is
// violet.
struct EntrySpec {
  const char* name;
  const char* caption;
  Click click;
  theme::ButtonColours colours = theme::kVioletButton;
};

// The list in its order: the first five and the last show while the list is locked.
constexpr EntrySpec kFirst[] = {
    {"DebugToggleFPS", "FPS LABEL", &AppDebug::Click_ToggleFPS, theme::kBlueButton},
    {"DebugToggleFramerate", "30 / 60 FPS", &AppDebug::Click_ToggleFramerate, theme::kBlueButton},
    {"DebugMediationCheck", "AD CHECK", &AppDebug::Click_MediationCheck, theme::kBlueButton},
    {"DebugVideoAd", "VIDEO AD", &AppDebug::Click_VideoAd, theme::kBlueButton},
};
// The code field and the four entries before these make up the first five cells; the bonus field
// comes next and then this table. Cells are children of one grid in the order they are added, so
// moving an entry from one table to another changes its place in the list. Nothing is hidden while
// building: the app gets the grid and has the locking in its hands.
constexpr EntrySpec kUnlocked[] = {
    {"DebugFreshEra", "FRESH ERA", &AppDebug::Click_FreshEra, theme::kRedButton},
    {"DebugMaxOffline", "24H OFFLINE", &AppDebug::Click_MaxOffline},
    {"DebugNextDay", "NEXT DAY", &AppDebug::Click_NextDay},
    {"DebugSpawnEmail", "E-MAIL", &AppDebug::Click_SpawnEmail},
    {"DebugSpawnCards", "CARD EVENT", &AppDebug::Click_SpawnCards},
    {"DebugNetworkA", "VIDEO A", &AppDebug::Click_NetworkA},
    {"DebugNetworkB", "VIDEO B", &AppDebug::Click_NetworkB},
    {"DebugNetworkC", "VIDEO C", &AppDebug::Click_NetworkC},
    {"DebugNetworkD", "VIDEO D", &AppDebug::Click_NetworkD},
    {"DebugAd", "INTERSTITIAL", &AppDebug::Click_Ad},
    {"DebugBanner", "BANNER", &AppDebug::Click_Banner, theme::kGreyButton},
    {"DebugToggleFree", "ALL FREE", &AppDebug::Click_ToggleFree, theme::kOrangeButton},
    {"DebugToggleFastUpgrade", "FAST UPGRADE", &AppDebug::Click_ToggleFastUpgrade, theme::kOrangeButton},
    {"DebugJump246", "JUMP TO 24.6", &AppDebug::Click_Jump246, theme::kOrangeButton},
    {"DebugToggleFastTasks", "FAST TASKS", &AppDebug::Click_ToggleFastTasks, theme::kOrangeButton},
};
// Kept apart from the tables so that it is added after them and stays the last cell.
constexpr EntrySpec kLast{"DebugStorageTest", "STORAGE TEST", &AppDebug::Click_StorageTest, theme::kGreenButton};

// An entry of the list: the list places its cells by their top edge, so each hangs its parts below.
Node& AddCell(Node& grid, const std::string& name) {
  // The grid places the outer node, so the offset goes on an inner one that a new layout leaves
  // alone. The offset is -33 - 4 = -37, and a button 56 high then reaches from -9 to -65, inside
  // the cell's 66 units.
  Node& inner = grid.AddChild(name).AddChild("Inner");
  inner.SetPosition({0, -kCell.y / 2 - 4});
  return inner;
}

void AddEntry(Node& grid, const EntrySpec& spec, AppDebug& app) {
  Node& cell = AddCell(grid, spec.name);
  AddButton(cell, spec.name + std::string("Button"),
            {.size = kEntry, .caption = spec.caption, .colours = spec.colours, .style = kEntryCaption})
      .OnClick(app, spec.click);
}

// A field with a button beside it that hands its text over; Enter does the same.
void AddFieldEntry(Node& grid, const std::string& name, const char* hint, const char* caption, AppDebug& app,
                   void (AppDebug::*submit)(const std::string&)) {
  // Field and button together are as wide as a plain entry. The ground, 136 wide around -34, spans
  // -102 to 34; the button, 60 wide around 72, spans 42 to 102. That makes 204 in all with a gap
  // of 8.
  Node& cell = AddCell(grid, name);
  Node& holder = cell.AddChild(name + "Field");
  holder.SetPosition({-34, 0});
  AddSliced(holder, "Ground", "InputField", {}, {136, 50}, 20);
  TextInput& field = holder.Add<TextInput>();
  field.SetSize({124, 42});
  field.SetStyle(kFieldText);
  field.SetDepth(21);
  field.max_length = 8;
  field.SetHint(hint);
  // The callbacks hold handles instead of references and test them when they run, so one that
  // outlives the app or the field does nothing.
  Handle<AppDebug> owner(&app);
  Handle<TextInput> text(&field);
  // Enter passes the submitted value along, while the button below reads the field at the moment
  // of the click. Both end in the same method, so a code or bonus is treated alike either way.
  field.Submitted.Subscribe(app, [owner, submit](const std::string& value) {
    if (AppDebug* a = owner.get()) (a->*submit)(value);
  });
  AddButton(cell, name + "Go", {.at = {72, 0}, .size = {60, 50}, .caption = caption, .style = kEntryCaption})
      .OnClick(app, [owner, text, submit] {
        AppDebug* a = owner.get();
        if (a && text) (a->*submit)(text->value());
      });
}

void BuildList(Node& page, AppDebug& app) {
  // The window leaves 92 units free at the page's top and 8 at its bottom. The two edges add up to
  // -84 whatever the page's height, so the list's centre sits 42 units below the page's.
  const float top = kAppPageSize.y / 2 - 84 - 8, bottom = -kAppPageSize.y / 2 + 8;
  const Vec2 window{kAppPageSize.x, top - bottom};
  Node& list = AddPanel(page, "DebugList", {.depth = 63}).node();
  list.SetPosition({0, (top + bottom) / 2});
  // The rectangle is centred on zero because the list node itself has been moved to the window's
  // middle. Clip and scroll view take the same size, so the part that scrolls is the part that
  // shows.
  list.Get<Panel>()->SetClip(Rect::Centered({0, 0}, window));
  ScrollView& scroll = list.Add<ScrollView>();
  scroll.SetSize(window);
  Node& grid = list.AddChild("DebugButtons");
  // Half a cell to the left, so that the two columns stand at -108 and 108, even about the middle.
  grid.SetPosition({-kCell.x / 2, 0});
  scroll.SetContent(grid);
  Grid& layout = grid.Add<Grid>();
  layout.cell = kCell;
  layout.per_line = 2;
  app._ButtonGrid = &grid;
  app.uiScrollView = &scroll;

  // The order of these calls is the order of the cells: code field, four entries, bonus field, the
  // longer table and the last entry. That makes 22 cells, or 11 rows of two.
  AddFieldEntry(grid, "DebugCode", "Code", "GO", app, &AppDebug::Input_CodeOnChange);
  for (const EntrySpec& spec : kFirst) AddEntry(grid, spec, app);
  AddFieldEntry(grid, "DebugBonus", "Bonus %", "SET", app, &AppDebug::Input_BonusOnChange);
  for (const EntrySpec& spec : kUnlocked) AddEntry(grid, spec, app);
  AddEntry(grid, kLast, app);
}

// The storage benchmark: one button per test and the result of the last.
void BuildStoragePage(Node& page, AppDebug& app) {
  // The benchmark is a component of the page, and its one result label is shared by all the tests,
  // so each new result replaces the one before.
  SaveSystemDiff& bench = page.Add<SaveSystemDiff>();
  AddSliced(page, "StorageCard", "ListRow", {0, 150}, {440, 120}, 2);
  AddLabel(page, "StorageHeading",
           {.at = {0, 184}, .size = {400, 24}, .text = "STORAGE TEST", .style = theme::kSmall, .depth = 12});
  bench.resultText =
      &AddLabel(page, "StorageResult",
                {.at = {0, 140}, .size = {400, 40}, .text = "Result: -", .style = kResultText, .depth = 12});
  struct Test {
    const char* name;
    const char* caption;
    void (SaveSystemDiff::*run)();
  };
  constexpr Test kTests[] = {
      {"StorageInts", "1000 INTS", &SaveSystemDiff::PrefsInts},
      {"StorageStrings", "1000 TEXTS", &SaveSystemDiff::PrefsStrings},
      {"StorageFloats", "1000 FLOATS", &SaveSystemDiff::PrefsFloats},
      {"StorageAll", "ALL 3000", &SaveSystemDiff::PrefsAll},
      {"StorageFileWrite", "FILE WRITE", &SaveSystemDiff::PrefsAllBinary},
      {"StorageFileRead", "FILE READ", &SaveSystemDiff::PrefsLoadBinary},
  };
  for (size_t i = 0; i < std::size(kTests); ++i) {
    const Test& test = kTests[i];
    const size_t row = i / 2;
    // Tests fill two columns from left to right, then downwards. The fourth has i = 3, so row 1
    // and the right column: x = 108 and y = 40 - 66 = -26.
    const Vec2 at{(i % 2 == 0 ? -1.f : 1.f) * kCell.x / 2, 40 - static_cast<float>(row) * kCell.y};
    Handle<SaveSystemDiff> owner(&bench);
    // Copied out of the table because the table is local to this function; a click comes long
    // after it is gone.
    auto run = test.run;
    AddButton(page, test.name, {.at = at, .size = kEntry, .caption = test.caption, .style = kEntryCaption})
        .OnClick(bench, [owner, run] {
          SaveSystemDiff* b = owner.get();
          if (!b) return;
          // A failed test keeps the last result on the label and says why in the log.
          try {
            (b->*run)();
          } catch (const std::exception& error) {
            // Catching here keeps a failed test from throwing through the button's click handling.
            // Only exceptions derived from std::exception are caught.
            D::LogE("SaveSystemDiff: {0}", error.what());
          }
        });
  }
  AddButton(page, "StorageBack", {.at = {0, -kAppPageSize.y / 2 + 48}, .size = {200, 58}, .caption = "BACK"})
      .OnClick(app, &AppDebug::Click_StorageBack);
}

void BuildFpsLabel(Node& ui, AppDebug& app) {
  Node& panel = AddPanel(ui, "FPSPanel", {.depth = 45}).node();
  Widget& anchor = panel.AddChild("FPSAnchor").Add<Widget>();
  // Tied to the screen's left and top edges, so the label keeps its distance from the corner when
  // the screen's shape changes. What belongs to it is placed relative to this anchor.
  anchor.AnchorTo(Edge::Left, 12, Edge::Top, -150);
  Node& holder = anchor.node().AddChild("FPSLabel");
  AddBox(holder, "Plate",
         {.at = {56, 0}, .size = {120, 28}, .colour = Color{0.11f, 0.08f, 0.18f, 0.7f}, .radius = 10, .depth = 1});
  Label& label =
      AddLabel(holder, "FPSText",
               {.at = {6, 0}, .size = {110, 22}, .text = "-", .style = kFpsText, .pivot = {0, 0.5f}, .depth = 2});
  // The counter and the button share the holder node: the counter writes to the text and also
  // answers the tap.
  FPSCounter& counter = holder.Add<FPSCounter>();
  counter.fpsLabel = &label;
  // A tap on the label opens the debug app; it is at least 44 units high to be tapped.
  Button& press = holder.Add<Button>();
  press.SetSize({120, 44});
  // The pivot is the middle of the left edge, so the touch area runs from 0 to 120, roughly over
  // the plate's -4 to 116.
  press.SetPivot({0, 0.5f});
  press.SetPressScale(1);
  press.OnClick(counter, &FPSCounter::Click);
  // Starts hidden; the app holds the panel and so can bring it up.
  panel.SetShown(false);
  app._PanelFPS = &panel;
}

}  // namespace

// Both early returns come before anything is added, so no half-built app is left behind. The codes
// are loaded before the page with the code field exists.
void BuildDebugScreen(Node& ui, const Config& config) {
  if (!config.Get(kDebugMenu)) return;
  Node* place = AppPlace(ui, GHAppSelection::MoreDebug);
  if (!place) return;
  AppDebug& app = place->Add<AppDebug>();
  app.LoadCodes(config);
  AddAppPageBack(*place, "DebugTitle", "DEBUG", theme::kRed);
  Node& main = place->AddChild("DebugMainPage");
  app._MainPage = &main;
  BuildList(main, app);
  Node& storage = place->AddChild("DebugStoragePage");
  // Hidden before it is filled, so that only the main page shows at first. The app holds both
  // pages and switches between them.
  storage.SetShown(false);
  app._StoragePage = &storage;
  BuildStoragePage(storage, app);
  BuildFpsLabel(ui, app);
}

}  // namespace gh

/*
 * Builds the play screen's HUD and returns a HudScreen of pointers into the node tree, through
 * which other code fills and moves the parts. The top bar is a panel of its own under the UI root,
 * while the icon column, task bar, offer icon and bottom bar hang under the "Hud" panel. Parts
 * that keep to a screen edge are anchored first and then put in place by PlaceNow. Presses go to
 * GameText, HUD_BottomBarV2 and BundleIcon.
 */
#include "scene/hud_screen.h"

#include "core/game_text.h"
#include "core/hud/bundle_icon.h"
#include "core/hud/hud_bottom_bar_v2.h"
#include "engine/ui/ui_system.h"
#include "scene/build.h"

namespace gh {

namespace {

constexpr float kTopBarHeight = 92, kNewsHeight = 36, kBottomBarHeight = 124;

// One button of the bottom bar. The click is a member pointer that takes the pressed button's
// node, so one loop can wire all the buttons.
struct BarButtonSpec {
  const char* name;
  const char* sprite;
  const char* caption;
  void (HUD_BottomBarV2::*click)(Node*);
};

// The order here is the order on screen from left to right. BuildBottomBar looks for the name
// "BarMenu" to find the phone button.
constexpr BarButtonSpec kBarButtons[] = {
    {"BarInvestments", "BarButton-Investments", "Invest", &HUD_BottomBarV2::Click_Investments},
    {"BarUpgrades", "BarButton-Upgrades", "Upgrades", &HUD_BottomBarV2::Click_DorOzevo},
    {"BarStore", "BarButton-Store", "Store", &HUD_BottomBarV2::Click_Store},
    {"BarTimeTravel", "BarButton-TimeTravel", "Time Travel", &HUD_BottomBarV2::Click_TimeTravel},
    {"BarMenu", "BarButton-Phone", "Phone", &HUD_BottomBarV2::Click_Menu},
};

}  // namespace

Sprite& AddSliced(Node& parent, std::string name, const char* sprite, Vec2 at, Vec2 size, int depth) {
  Sprite& art = AddSprite(parent, std::move(name), {.at = at, .sprite = sprite, .size = size, .depth = depth});
  art.mode = SpriteMode::Sliced;
  return art;
}

// Turns two opposite corners of the screen into the parent's coordinates and applies the anchor to
// that rectangle. With a parent shifted right by 100 and not scaled, a screen from -360 to 360
// becomes -460 to 260. The widget must already be anchored and lie under a UiSystem; otherwise the
// call has no anchor to apply or simply returns.
void PlaceNow(Widget& widget) {
  Node* parent = widget.node().parent();
  UiSystem* ui = parent ? parent->GetInParents<UiSystem>() : nullptr;
  if (!ui) return;
  Rect screen = ui->screen();
  Vec2 a = parent->WorldToLocal({screen.x, screen.y}), b = parent->WorldToLocal({screen.Right(), screen.Top()});
  widget.ApplyAnchor({a.x, a.y, b.x - a.x, b.y - a.y});
}

namespace {

// A press target that draws nothing over a panel's text.
Button& AddTapArea(Node& parent, std::string name, Vec2 at, Vec2 size) {
  Node& node = parent.AddChild(std::move(name));
  node.SetPosition(at);
  Button& button = node.Add<Button>();
  button.SetSize(size);
  button.SetDepth(15);
  // A scale of 1 leaves the area's size unchanged while it is pressed.
  button.SetPressScale(1);
  return button;
}

// A widget that only carries an anchor, so that what lies under it keeps to an edge of the screen.
Widget& AddAnchor(Node& parent, std::string name, Vec2 size, Edge vertical, float offset) {
  Widget& anchor = parent.AddChild(std::move(name)).Add<Widget>();
  anchor.SetSize(size);
  // The widget is centred horizontally here. A caller that wants it at a side calls AnchorTo again
  // and then PlaceNow again.
  anchor.AnchorTo(Edge::Centre, 0, vertical, offset);
  PlaceNow(anchor);
  return anchor;
}

// A panel of the top bar that keeps to one side of the screen.
Sprite& AddBarPanel(Node& parent, std::string name, float width, Edge side, float offset) {
  // The panel is 84 units high in a bar of 92, and the offset of -4 shares the difference between
  // top and bottom.
  Sprite& panel = AddSliced(parent, std::move(name), "HudPanel", {}, {width, kTopBarHeight - 8}, 10);
  panel.AnchorTo(side, offset, Edge::Top, -4);
  PlaceNow(panel);
  return panel;
}

// The panels behind the controller's amounts, which it places at the screen's edges in the play screen's layer just
// above this one; the presses on them open the money legend, the investment status and the Veriduvi store.
void BuildTopBar(Node& ui, HudScreen& screen) {
  // This hangs under ui and not under the HUD's panel, so hiding or moving screen.hud leaves the
  // top bar alone.
  Node& top = AddPanel(ui, "TopBar", {.depth = 8}).node();
  screen.topBar = &top;
  Sprite& back = AddSliced(top, "TopBarBack", "Top-bar_Era1", {}, {720, kTopBarHeight + 24}, 0);
  back.AnchorTo(Edge::Centre, 0, Edge::Top, 0);
  PlaceNow(back);

  // GameText may not exist yet. The press areas are still built then, but they get no click
  // handler, and nothing here adds one later.
  GameText* text = GameText::InstanceIfAny();
  Sprite& money = AddBarPanel(top, "MoneyPanel", 330, Edge::Left, 10);
  Button& legend = AddTapArea(money.node(), "MoneyLegend", {20, 14}, {290, 44});
  if (text) legend.OnClick(*text, &GameText::Click_MoneyLegend);
  Button& status = AddTapArea(money.node(), "InvestmentStatus", {20, -24}, {290, 30});
  if (text) status.OnClick(*text, &GameText::Click_Scoreboard);

  Sprite& gems = AddBarPanel(top, "VeriduviPanel", 150, Edge::Right, -6);
  Button& add = AddTapArea(gems.node(), "AddDeraravuv", {0, 0}, {150, kTopBarHeight - 8});
  // This handler needs the pressed node as an argument, so a lambda supplies it; the two handlers
  // above take none and are bound directly.
  if (text)
    add.OnClick(text->node(), [text = Handle<GameText>(text), &add] {
      if (text) text->Click_AddDeraravuv(&add.node());
    });
  AddSprite(gems.node(), "AddDeraravuvPlus", {.at = {55, 0}, .sprite = "ButtonPlus", .size = {32, 32}, .depth = 12});

  Sprite& news = AddSliced(top, "NewsBar", "Top-bar-NewsBG_Era1", {}, {720, kNewsHeight}, 2);
  // Offset by the height of the top bar, so the news strip starts where that bar ends.
  news.AnchorTo(Edge::Centre, 0, Edge::Top, -kTopBarHeight);
  PlaceNow(news);
  Node& hud = top;
  // The tag keeps to the screen's left edge, however wide the screen is.
  // The ticker's line scrolls under the tag.
  Sprite& tag = AddSliced(hud, "NewsTag", "NewsTag", {}, {104, kNewsHeight}, 6);
  tag.AnchorTo(Edge::Left, 0, Edge::Top, -kTopBarHeight);
  PlaceNow(tag);
  AddLabel(tag.node(), "NewsTagText",
           {.size = {70, 30},
            .text = "NEWS",
            .style = {.weight = FontWeight::Bold, .size = 18, .color = theme::kCream, .maxLines = 1},
            .depth = 7});
  // The ticker is the line's node, not its Label, so that code using it can move the whole line.
  // Its depth of 4 lies between the strip at 2 and the tag at 6.
  screen.ticker = &AddLabel(news.node(), "TickerLine",
                            {.at = {40, 0},
                             .size = {430, 30},
                             .style = {.weight = FontWeight::Bold, .size = 18, .color = theme::kCream, .maxLines = 1},
                             .pivot = {0.5f, 0.5f},
                             .depth = 4})
                       .node();
}

void BuildTaskBar(Node& hud, HudScreen& screen) {
  Widget& place = AddAnchor(hud, "TaskPlace", {540, 60}, Edge::Bottom, kBottomBarHeight + 18);
  Node& back = AddSliced(place.node(), "TaskBarBack", "TaskBar", {}, {340, 60}, 30).node();
  screen.taskButton = &AddTapArea(back, "TaskBar", {0, 0}, {340, 60});
  AddLabel(back, "TaskTitle",
           {.at = {0, 14},
            .size = {300, 20},
            .text = "Task:",
            .style = {.weight = FontWeight::Bold, .size = 15, .color = theme::kGold, .maxLines = 1},
            .depth = 32});
  screen.taskLine = &AddLabel(back, "TaskLine",
                              {.at = {0, -8},
                               .size = {320, 28},
                               .style = {.weight = FontWeight::Bold, .size = 21, .color = theme::kCream, .maxLines = 1},
                               .depth = 32});
  // The press area and both labels are children of this node, so one SetShown call covers them
  // all, while the anchor above it keeps its place.
  screen.taskBar = &back;
  back.SetShown(false);
}

void BuildBottomBar(Node& hud, HudScreen& screen) {
  Widget& anchor = AddAnchor(hud, "BottomBar", {720, kBottomBarHeight}, Edge::Bottom, 0);
  Node& bar = anchor.node();
  screen.bottomBar = &bar;
  // The art is 24 units taller than the bar and sits 12 lower, so its top still meets the bar's
  // top at 62 and the extra height reaches below the bar's foot.
  AddSliced(bar, "BottomBarBack", "BottomBar", {}, {720, kBottomBarHeight + 24}, 40).node().SetPosition({0, -12});
  HUD_BottomBarV2& handlers = bar.Add<HUD_BottomBarV2>();
  // Five buttons, 108 apart, run from -216 to 216 and are centred on the bar. Adding or removing
  // an entry in the table means changing this start as well; six would start at -270.
  float x = -216;
  for (const BarButtonSpec& spec : kBarButtons) {
    Node& node = bar.AddChild(spec.name);
    node.SetPosition({x, 4});
    Button& button = node.Add<Button>();
    button.SetSize({104, 112});
    button.SetDepth(41);
    AddSprite(node, "Face", {.at = {0, 12}, .sprite = spec.sprite, .size = {88, 74}, .depth = 42});
    AddLabel(node, "Caption",
             {.at = {0, -42},
              .size = {104, 24},
              .text = spec.caption,
              .style = {.weight = FontWeight::Bold, .size = 17, .color = theme::kCream, .maxLines = 1},
              .depth = 43});
    auto click = spec.click;
    // The lambda calls the table's member pointer through a handle, so a press after the handlers
    // are gone does nothing.
    button.OnClick(handlers, [h = Handle<HUD_BottomBarV2>(handlers), click, &node] {
      if (h) (h.get()->*click)(&node);
    });
    // The string_view compares the text; comparing two char pointers with == would compare
    // addresses. If no name matches, phoneButton, phoneBadge and phoneBadgeLabel stay null.
    if (std::string_view(spec.name) == "BarMenu") {
      screen.phoneButton = &button;
      Node& badge = AddSliced(node, "PhoneBadge", "Badge", {36, 44}, {30, 30}, 44).node();
      screen.phoneBadgeLabel =
          &AddLabel(badge, "PhoneBadgeCount",
                    {.size = {26, 24},
                     .text = "0",
                     .style = {.weight = FontWeight::Bold, .size = 16, .color = theme::kCream, .maxLines = 1},
                     .depth = 45});
      badge.SetShown(false);
      screen.phoneBadge = &badge;
    }
    x += 108;
  }
}

void BuildOfferIcon(Node& hud, HudScreen& screen) {
  Widget& place = AddAnchor(hud, "OfferPlace", {100, 100}, Edge::Bottom, kBottomBarHeight + 96);
  // Replaces the centred anchor that AddAnchor set, so the widget has to be placed a second time.
  place.AnchorTo(Edge::Right, -12, Edge::Bottom, kBottomBarHeight + 96);
  PlaceNow(place);
  // The component sits on the anchor, not on the "OfferIcon" node that is hidden at the end, so
  // hiding the icon does not hide the node that carries its logic.
  BundleIcon& icon = place.node().Add<BundleIcon>();
  Node& parent = place.node().AddChild("OfferIcon");
  Button& button = parent.Add<Button>();
  button.SetSize({88, 88});
  button.SetDepth(30);
  // Subscribes to the press itself instead of a click, so the offer reacts as soon as the finger
  // goes down.
  button.Pressed.Subscribe(icon, [h = Handle<BundleIcon>(icon)](Button&) {
    if (h) h->OnPress(true);
  });
  AddSprite(parent, "OfferIconArt", {.sprite = "OfferIcon", .size = {80, 80}, .depth = 31});
  icon._LabelCountdown = &AddLabel(parent, "OfferCountdown",
                                   {.at = {0, -44},
                                    .size = {96, 22},
                                    .style = {.weight = FontWeight::Bold,
                                              .size = 15,
                                              .color = theme::kCream,
                                              .outlineColor = theme::kInk,
                                              .outlineWidth = 2,
                                              .maxLines = 1},
                                    .depth = 32});
  icon.hand =
      &AddSprite(parent, "PointingHand", {.at = {-30, -30}, .sprite = "PointingHand", .size = {40, 40}, .depth = 33});
  icon._goParent = &parent;
  parent.SetShown(false);
  // Callers get the outer anchor, while BundleIcon holds the inner node. Showing the anchor does
  // not reveal an icon whose inner node is hidden.
  screen.offerIcon = &place.node();
}

}  // namespace

HudScreen BuildHudScreen(Node& ui) {
  HudScreen screen;
  Node& hud = AddPanel(ui, "Hud", {.depth = 50}).node();
  screen.hud = &hud;
  BuildTopBar(ui, screen);
  // Has no size of its own and serves as a point, 250 units in from the left edge, under which
  // icons can be added.
  Widget& column = AddAnchor(hud, "IconColumnPlace", {0, 0}, Edge::Centre, 40);
  column.AnchorTo(Edge::Left, 250, Edge::Centre, 40);
  PlaceNow(column);
  // Whatever is added under the column is drawn at half size, and positions given inside it are
  // halved too.
  column.node().SetScale(0.5f);
  screen.iconColumn = &column.node();
  BuildTaskBar(hud, screen);
  BuildOfferIcon(hud, screen);
  BuildBottomBar(hud, screen);
  return screen;
}

}  // namespace gh

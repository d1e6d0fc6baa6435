/*
 * Builds the stats page as two tall labels side by side, names on the left and values on the
 * right, inside one clipped scroll view. An AppStats component on the page's node gets pointers to
 * both labels, the title and the scroll view; the labels start without text. The share button
 * calls back into the same component.
 */
#include "scene/stats_screen.h"

#include "engine/ui/scroll_view.h"
#include "presentation/apps/app_stats.h"
#include "scene/build.h"
#include "scene/hud_screen.h"
#include "scene/phone_screen.h"

namespace gh {

namespace {

constexpr Vec2 kCard{448, 516};
constexpr float kCardY = -2;
// The names and the values share one size and line spacing, so line n of one label stands level
// with line n of the other. Change them together.
constexpr TextStyle kNames{
    .weight = FontWeight::Bold, .size = 17, .color = theme::kInk, .align = TextAlign::Left, .lineSpacing = 1.2f};
constexpr TextStyle kValues{
    .weight = FontWeight::Bold, .size = 17, .color = theme::kGreenText, .align = TextAlign::Right, .lineSpacing = 1.2f};
// The title's first line is gold by its tag, the name under it cream.
constexpr TextStyle kTitle{.weight = FontWeight::Bold,
                           .size = 28,
                           .color = kWhite,
                           .outlineColor = theme::kInk,
                           .outlineWidth = 3,
                           .lineSpacing = 0.9f};

}  // namespace

void BuildStatsScreen(Node& ui) {
  Node* place = AppPlace(ui, GHAppSelection::MoreStats);
  // Without a place for this app no page is built and no AppStats exists.
  if (!place) return;
  AppStats& app = place->Add<AppStats>();
  Node& title = AddAppPageBack(*place, "StatsTitle", "STATS", theme::kOrange);
  if (Label* label = title.Get<Label>()) {
    label->SetStyle(kTitle);
    label->SetSize({420, 70});
    title.SetPosition({0, -6});
    app.LabelTitle = label;
  }

  AddSliced(*place, "StatsCard", "ListRow", {0, kCardY}, kCard, 2);
  // 432 by 492 units. The clip and the scroll view both take this size, so what can be seen
  // matches what the scrolling reckons with.
  const Vec2 window{kCard.x - 16, kCard.y - 24};
  Node& list = AddPanel(*place, "StatsList", {.depth = 63}).node();
  list.SetPosition({0, kCardY + 2});
  list.Get<Panel>()->SetClip(Rect::Centered({0, 0}, window));
  ScrollView& scroll = list.Add<ScrollView>();
  scroll.SetSize(window);
  Node& rows = list.AddChild("StatsRows");
  scroll.SetContent(rows);
  app.statsScroll = &scroll;
  // The pivot is the top left corner, so extra lines grow downwards; the values hang from their
  // top right corner at the same height.
  app.LabelNames = &AddLabel(rows, "StatsNames",
                             {.at = {-window.x / 2 + 14, -12},
                              .size = {250, 24},
                              .style = kNames,
                              .overflow = TextOverflow::Wrap,
                              .pivot = {0, 1},
                              .depth = 12});
  app.LabelValues = &AddLabel(rows, "StatsValues",
                              {.at = {window.x / 2 - 22, -12},
                               .size = {170, 24},
                               .style = kValues,
                               .overflow = TextOverflow::Wrap,
                               .pivot = {1, 1},
                               .depth = 12});

  AddButton(*place, "StatsShare",
            {.at = {0, -kAppPageSize.y / 2 + 40},
             .size = {200, 56},
             .caption = "SHARE",
             .colours = {Color::Rgb(0xf27bb0), Color::Rgb(0xc25288)},
             .icon = "IconShare"})
      .OnClick(app, &AppStats::Click_Share);
}

}  // namespace gh

// The controller with the achievement rules, their banner and the Achievements page in a scene of their own, on an
// in-memory save. The page's tiles carry their badges, so that alerts and tiers show as on screen.
#pragma once

#include <string>

#include "core/my_settings.h"
#include "core/panel_main/controller_fixture.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "goals/achievements/achievement_system.h"
#include "goals/achievements/app_achievements.h"
#include "goals/achievements/menu_item_achieve.h"

namespace gh {

// Each launch builds the controller, rules, banner and page anew, while the save outlives the
// scene. A test therefore writes saved tiers before launching and reads results through Row or
// SavedTier. The raw pointers belong to the current scene, so references taken before a relaunch
// must not be used after it.
class AchievementTest : public ControllerTest {
 protected:
  // A launch on the save as it is now; a second call is a relaunch.
  AchievementSystem& LaunchAchievements() {
    // The binding refers to the old scene, so it is released before that scene is destroyed and
    // made again before any node is added.
    sceneBind.reset();
    scene = std::make_unique<Scene>();
    sceneBind.emplace(*scene);
    Node& root = scene->root();
    PanelMain& panel = root.AddChild("Controller").Add<PanelMain>();
    auto recording = std::make_unique<RecordingNeighbours>();
    // The plain pointer is taken before ownership moves to the panel; it stays usable as long as
    // the panel keeps its neighbours.
    n = recording.get();
    panel.SetNeighbours(std::move(recording));

    // Must be registered before Init, which builds the page's rows from the template named in
    // _goItemTemplate.
    scene->AddTemplate("Tile", [](Node& tile) {
      MenuItemAchieve& mi = tile.Add<MenuItemAchieve>();
      mi.Icon = &tile.AddChild("Icon").Add<Sprite>();
      mi.IconQ = &tile.AddChild("Locked");
      mi.goBadgeAlert = &tile.AddChild("Alert");
      // Hidden at first, so an alert seen in a test was switched on by the rules.
      mi.goBadgeAlert->SetShown(false);
      mi.goBadgeParent = &tile.AddChild("Tier");
      mi.LabelBadge = &mi.goBadgeParent->AddChild("Numeral").Add<Label>();
      mi.sprCheck = &mi.goBadgeParent->AddChild("Done");
    });
    AchievementSystem& system = root.AddChild("Achievements").Add<AchievementSystem>();
    Node& banner = root.AddChild("Banner");
    system._goParent = &banner;
    system._LabelTitle = &banner.AddChild("Title").Add<Label>();
    system._LabelContents = &banner.AddChild("Text").Add<Label>();
    system._Icon = &banner.AddChild("Icon").Add<Sprite>();
    system.goTopBos = &root.AddChild("Top");
    // The banner rests 90 inside these two anchors: 350 gives 260 at the top and -340 gives -250
    // at the bottom.
    system.goTopBos->SetPosition({0, 350});
    system.goTaskLabelPos = &root.AddChild("Bottom");
    system.goTaskLabelPos->SetPosition({0, -340});
    banner.SetPosition({-150, 0});

    Node& place = root.AddChild("AchievementsPage");
    AppAchievements& app = place.Add<AppAchievements>();
    Node& list = place.AddChild("List");
    app._listPanel = &list.Add<Panel>();
    app.uiScrollView = &list.Add<ScrollView>();
    app.uiScrollView->SetSize({480, 392});
    Node& grid = list.AddChild("Tiles");
    app.uiScrollView->SetContent(grid);
    Grid& layout = grid.Add<Grid>();
    layout.cell = {112, 112};
    // Four cells of 112 take 448 of the view's width of 480.
    layout.per_line = 4;
    app._gridMenu = &grid;
    app._goItemTemplate = "Tile";
    app._LabelName = &place.AddChild("Name").Add<Label>();
    app._LabelDesc = &place.AddChild("Desc").Add<Label>();
    app._LabelPoints = &place.AddChild("Points").Add<Label>();
    app._goRewardBox = &place.AddChild("RewardBox");
    app._LabelReward = &app._goRewardBox->AddChild("Reward").Add<Label>();
    app._goProgressCurrent = &place.AddChild("Tier");
    app._LabelProgressCurrent = &app._goProgressCurrent->AddChild("Text").Add<Label>();
    app._goProgressPoints = &place.AddChild("TierPoints");
    app._LabelProgressPoints = &app._goProgressPoints->AddChild("Text").Add<Label>();
    app._LabelProgressTotal = &place.AddChild("Total").Add<Label>();
    place.SetShown(false);

    scene->StartUp();
    // Runs after StartUp and while the page is still hidden, so the rows can be read without
    // OpenPage.
    app.Init();  // the phone's start does this in the game
    main = &panel;
    achievements = &system;
    page = &app;
    return system;
  }
  // A player past the tutorial, as the recording neighbours answer by default.
  void OpenPage() { page->node().SetShown(true); }
  void ClosePage() { page->node().SetShown(false); }

  // The visible row of that table ID.
  MenuItemAchieve& Row(int id) {
    // A handle whose tile has been destroyed tests false and is skipped.
    for (const Handle<MenuItemAchieve>& row : page->lItems)
      if (row && row->rowID == id) return *row;
    // ADD_FAILURE does not leave the function, so some row must still be returned; this needs a
    // list that is not empty.
    ADD_FAILURE() << "no row " << id;
    return *page->lItems.front();
  }
  static std::string Text(const Handle<Label>& label) { return label ? label->text() : "<none>"; }
  int SavedTier(int id) {
    MySettings::dbID() = id;
    // The default of -1 tells a row that was never saved from one saved at tier 0.
    return MySettings::Load(SaveKeys::achvTierUnlocked, -1);
  }
  void SaveTier(int id, int tier, bool alert = false) {
    // The row ID is shared state that selects whose keys are used. It is set again before each
    // save, so none depends on what the previous one left there.
    MySettings::dbID() = id;
    MySettings::Save(SaveKeys::achvUnlocked, tier > 0 ? 1 : 0);
    MySettings::dbID() = id;
    MySettings::Save(SaveKeys::achvTierUnlocked, tier);
    MySettings::dbID() = id;
    MySettings::Save(SaveKeys::achvAlertOn, alert ? 1 : 0);
  }

  AchievementSystem* achievements = nullptr;
  AppAchievements* page = nullptr;
};

}  // namespace gh

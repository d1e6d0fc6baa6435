// The controller with the Upgrades app, its room and its badge built by their screen, on an in-memory save. The
// app's page is shown as the phone shows it when the app opens.
#pragma once

#include <string>
#include <vector>

#include "core/panel_main/controller_fixture.h"
#include "economy/upgrades/app_upgrades.h"
#include "economy/upgrades/badge_selector_upgrades.h"
#include "economy/upgrades/menu_item_upgrades.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "scene/upgrades_screen.h"

namespace gh {

struct InitUpgrades : Component {
  void Start() override {
    if (AppUpgrades* app = AppUpgrades::Instance()) app->Init();
  }
};

class UpgradesTest : public ControllerTest {
 protected:
  // Launches with the app closed on the save as it is now; open it with Open().
  void LaunchApp() {
    sceneBind.reset();
    scene = std::make_unique<Scene>();
    sceneBind.emplace(*scene);
    Node& root = scene->root();
    PanelMain& panel = root.AddChild("Controller").Add<PanelMain>();
    auto recording = std::make_unique<RecordingNeighbours>();
    n = recording.get();
    panel.SetNeighbours(std::move(recording));
    room = &root.AddChild("RoomItems");
    page = &root.AddChild("App02_Upgrades");
    page->Add<Panel>();
    bar = &root.AddChild("BarUpgrades");
    BuildUpgradesScreen(*page, *room, bar);
    page->SetShown(false);
    root.AddChild("Phone").Add<InitUpgrades>();
    scene->StartUp();
    main = &panel;
    app = page->Get<AppUpgrades>();
    badge = BadgeSelectorUpgrades::InstanceIfAny();
    app->fPopInOutDuration = 0.1f;
  }
  void Open() { page->SetShown(true); }
  void Close() { page->SetShown(false); }

  MenuItemUpgrades& Row(int i) { return *app->menuItems.at(size_t(i)); }
  static std::string Text(const Handle<Label>& label) { return label ? label->text() : "<none>"; }
  bool Shown(const char* name) { return page->FindDeep(name)->shown_self(); }
  bool BadgeShown() { return bar->Find("UpgradesBadge")->shown_self(); }
  UpgradeEntry& Entry(int rowID) {
    for (UpgradeEntry& ue : main->gameDB()._dbUpgrade)
      if (ue.rowID == rowID) return ue;
    throw std::runtime_error("no room item " + std::to_string(rowID));
  }
  MenuItemUpgrades& RowOf(int rowID) {
    for (const Handle<MenuItemUpgrades>& row : app->menuItems)
      if (row && row->ue && row->ue->rowID == rowID) return *row;
    throw std::runtime_error("no row for " + std::to_string(rowID));
  }
  // The item objects that stand in the room now, by name.
  std::vector<std::string> Standing() {
    std::vector<std::string> names;
    for (const auto& child : room->children())
      if (!child->destroyed() && child->shown_self() && child->name().rfind("RI_", 0) == 0)
        names.push_back(child->name().substr(3));
    return names;
  }
  // The last popup asked for, answered with a button.
  void Answer(int button) {
    ASSERT_FALSE(n->popups.empty());
    PopupRequest popup = n->popups.back();
    popup.callback(button, "");
  }

  Node* room = nullptr;
  Node* page = nullptr;
  Node* bar = nullptr;
  AppUpgrades* app = nullptr;
  BadgeSelectorUpgrades* badge = nullptr;
};

}  // namespace gh

// The controller with the Investments app and its badge built by their screen, on an in-memory save. The app's
// page is shown as the phone shows it when the app opens.
#pragma once

#include <string>

#include "core/panel_main/controller_fixture.h"
#include "economy/investments/app_investments.h"
#include "economy/investments/badge_selector_investments.h"
#include "economy/investments/menu_item_investments.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "scene/investments_screen.h"

namespace gh {

struct InitApps : Component {
  void Start() override {
    if (AppInvestments* app = AppInvestments::Instance()) app->Init();
  }
};

class InvestmentsTest : public ControllerTest {
 protected:
  // Launches with the app closed; open it with Open().
  void LaunchApp() {
    sceneBind.reset();
    scene = std::make_unique<Scene>();
    sceneBind.emplace(*scene);
    Node& root = scene->root();
    PanelMain& panel = root.AddChild("Controller").Add<PanelMain>();
    auto recording = std::make_unique<RecordingNeighbours>();
    n = recording.get();
    panel.SetNeighbours(std::move(recording));
    page = &root.AddChild("App01_Investments");
    page->Add<Panel>();
    bar = &root.AddChild("BarInvestments");
    BuildInvestmentsScreen(*page, root, bar);
    page->SetShown(false);
    // As the phone does, the app is initialised while the scene starts up.
    root.AddChild("Phone").Add<InitApps>();
    scene->StartUp();
    main = &panel;
    app = page->Get<AppInvestments>();
    badge = BadgeSelectorInvestments::InstanceIfAny();
  }
  void Open() {
    page->SetShown(true);
    app->ShowScrollView(true);
  }
  void Close() { page->SetShown(false); }

  MenuItemInvestments& Row(int i) { return *app->menuItems.at(size_t(i)); }
  std::string Text(const Handle<Label>& label) { return label ? label->text() : "<none>"; }
  bool BadgeShown() { return bar->Find("InvestmentsBadge")->shown_self(); }

  Node* page = nullptr;
  Node* bar = nullptr;
  AppInvestments* app = nullptr;
  BadgeSelectorInvestments* badge = nullptr;
};

}  // namespace gh

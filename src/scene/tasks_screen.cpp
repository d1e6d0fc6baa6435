/*
 * Builds the nodes of the task window, the HUD's task line and the phone's Tasks page, and stores
 * them in the fields of TaskSystem, AppTasks and PanelMain, which drive them from then on.
 * BuildTasksScreen adds the TaskSystem first, because the window, the line and the tutorial's
 * targets are all written into it. Status text flows from its OnStatusText into TaskLine::Show. A
 * tap on TASK COMPLETE! opens the Tasks page with the parameter 1, which the OnAppParam handler
 * turns into AutoCollect. The phone's places, the HUD and the Upgrades app are looked up, so they
 * must be built beforehand.
 */
#include "scene/tasks_screen.h"

#include "core/gh_app_selection.h"
#include "core/panel_main.h"
#include "core/smart_phone.h"
#include "economy/upgrades/app_upgrades.h"
#include "engine/base/enum_names.h"
#include "goals/tasks/app_tasks.h"
#include "goals/tasks/task_system.h"
#include "scene/build.h"
#include "scene/hud_screen.h"

namespace gh {

namespace {

constexpr Vec2 kPageSize{480, 710};
constexpr TextStyle kTaskText{.weight = FontWeight::Bold, .size = 24, .color = theme::kInk};
constexpr TextStyle kRewardText{.weight = FontWeight::Bold, .size = 21, .color = theme::kGreenText, .maxLines = 1};
constexpr TextStyle kWindowTitle{.weight = FontWeight::Bold,
                                 .size = 24,
                                 .color = theme::kCream,
                                 .outlineColor = theme::kInk,
                                 .outlineWidth = 2.5f,
                                 .maxLines = 1};

// The reward line: its text, and the coin or gem just past it.
void AddRewardLine(Node& parent, Vec2 at, float width, Handle<Label>& label, Handle<Sprite>& coin,
                   Handle<Sprite>& gem) {
  // The icon starts 8 units past the label whatever the width: with at.x 0 and width 240 the label
  // spans -144 to 96, and the 40-wide icon is centred on 124, so it begins at 104. Coin and gem
  // share that spot and both start hidden, so only one of them should be shown at a time.
  label = &AddLabel(parent, "Reward", {.at = at - Vec2{24, 0}, .size = {width, 40}, .style = kRewardText, .depth = 12});
  const Vec2 icon = at + Vec2{width / 2 + 4, 0};
  coin = &AddSprite(parent, "RewardCoin", {.at = icon, .sprite = "Coin", .size = {40, 40}, .depth = 12});
  gem = &AddSprite(parent, "RewardGem", {.at = icon, .sprite = "Veriduvi0000", .size = {40, 36}, .depth = 12});
  coin->node().SetShown(false);
  gem->node().SetShown(false);
}

void BuildTaskWindow(Node& ui, TaskSystem& tasks) {
  Node& layer = AddPanel(ui, "TaskWindowLayer", {.depth = 70}).node();
  Node& root = layer.AddChild("TaskWindowRoot");
  root.SetPosition({0, 200});
  Node& fg = root.AddChild("TaskWindowFG");
  Sprite& back = AddSliced(fg, "TaskWindow", "Container-PopupLt", {}, {380, 236}, 1);
  Button& press = back.node().Add<Button>();
  press.SetSize({380, 236});
  // The whole plate is the button, so a scale of 1 keeps the window from changing size under the
  // finger.
  press.SetPressScale(1);
  // The handler holds a handle and tests it, so a press does nothing once the task system is gone.
  press.Pressed.Subscribe(tasks, [h = Handle<TaskSystem>(tasks)](Button&) {
    if (h) h->Event_OnPressDown();
  });

  Node& part = fg.AddChild("TaskPart");
  Sprite& ribbon = AddSliced(part, "TaskRibbon", "PopupTitleRibbon", {0, 112}, {280, 56}, 3);
  ribbon.SetColour(Color::Rgb(0xf2564f));
  tasks._LabelTaskTitle =
      &AddLabel(part, "TaskWindowTitle",
                {.at = {0, 116}, .size = {240, 34}, .text = "NEW TASK", .style = kWindowTitle, .depth = 4});
  tasks._LabelTask = &AddLabel(part, "TaskWindowTask", {.at = {0, 26}, .size = {330, 84}, .style = kTaskText});
  AddRewardLine(part, {0, -60}, 240, tasks._LabelReward, tasks._sprCoin, tasks._sprVeriduvi);
  tasks._goTaskParent = &part;

  // Covers the same area as TaskPart but hangs from the window itself, so hiding TaskPart clears
  // the title, task and reward together and leaves this text alone.
  tasks._LabelContents =
      &AddLabel(fg, "TaskWindowText",
                {.at = {0, 0}, .size = {330, 200}, .style = theme::kBody, .overflow = TextOverflow::Wrap, .depth = 12});
  tasks._sprCheck =
      &AddSprite(fg, "TaskCheck", {.at = {150, 96}, .sprite = "Star", .size = {56, 56}, .depth = 13}).node();
  tasks._sprHandTap =
      &AddSprite(root, "TaskTapHand", {.at = {0, -250}, .sprite = "PointingHand", .size = {44, 60}, .depth = 14})
           .node();
  tasks._goRewardSpawnPoint = &fg.AddChild("TaskRewardFrom");

  // This is the node hidden just below, so showing it brings up the window, the check mark and the
  // tap hand together.
  tasks._goParent = &root;
  tasks.WindowFG = &fg;
  tasks._sprBG = &back;
  root.SetShown(false);

  // The pointing hand stands over everything, phone and dialogs included.
  Node& handLayer = AddPanel(ui, "TutorialHandLayer", {.depth = 990}).node();
  Node& holder = handLayer.AddChild("TutorialHand");
  // The task system keeps the sprite's node, while it is the holder that starts hidden; the hand
  // is seen only once its parent is shown.
  tasks._sprHandPoint =
      &AddSprite(holder, "TutorialPointingHand", {.sprite = "PointingHand", .size = {44, 60}, .depth = 1}).node();
  holder.SetShown(false);
}

// Without a task bar nothing is wired: PanelMain's two fields keep their values and no TASK
// COMPLETE! button is made.
void BuildTaskLine(const HudScreen& hud, TaskSystem& tasks, PanelMain& main) {
  if (!hud.taskBar) return;
  TaskLine& line = hud.taskBar->Add<TaskLine>();
  line.bar = hud.taskBar;
  line.title = hud.taskBar->Find("TaskTitle");
  line.line = hud.taskLine;
  main._LabelTaskStatus = hud.taskLine;
  main._TaskLineTouch = hud.taskButton;
  tasks.OnStatusText.Subscribe(line, &TaskLine::Show);

  Node* place = hud.taskBar->parent();
  if (!place) return;
  // Sits beside the bar, under the same parent, so that TaskLine::Show can hide the bar for an
  // empty status without hiding this button too.
  Button& complete = AddButton(*place, "TaskComplete", {.size = {260, 56}, .caption = "TASK COMPLETE!", .depth = 33});
  complete.OnClick(complete, [] {
    // Opened with 1, the page collects the finished task as soon as it shows.
    if (SmartPhone* phone = SmartPhone::InstanceIfAny())
      phone->OpenExternalApp(GHAppSelection::Tasks, 1, nullptr, false);
  });
  complete.node().SetShown(false);
  tasks._ButtonTaskComplete = &complete.node();
}

void BuildTasksPage(Node& ui, AppTasks*& out) {
  const int index = static_cast<int>(GHAppSelection::Tasks);
  // Composes the name of the phone's place, with the index padded to two digits: 7 would give
  // App07_ and 12 App12_ before the enum's name. If there is no such node, the page is not built.
  Node* place =
      ui.FindDeep((index < 10 ? "App0" : "App") + std::to_string(index) + "_" + EnumName(GHAppSelection::Tasks));
  if (!place) return;
  AppTasks& app = place->Add<AppTasks>();
  out = &app;
  AddSliced(*place, "TasksBack", "PhoneScreen", {}, kPageSize, 1);
  // The bar's centre lies half its height below the page's top edge: 710 / 2 - 42 = 313, so the
  // bar runs from 271 to 355 and ends flush with the page.
  Sprite& bar = AddSliced(*place, "TasksTitleBar", "PhoneTitleBar", {0, kPageSize.y / 2 - 42}, {kPageSize.x, 84}, 2);
  bar.SetColour(theme::kViolet);
  AddLabel(bar.node(), "TasksTitle",
           {.at = {0, -10}, .size = {420, 48}, .text = "TASKS", .style = theme::kTitle, .depth = 3});

  Node& page = place->AddChild("TasksMainPage");
  page.SetPosition({0, 50});
  AddSliced(page, "TasksCard", "ListRow", {}, {440, 380}, 3);
  app._LabelTitle =
      &AddLabel(page, "TasksHeading",
                {.at = {0, 150}, .size = {400, 36}, .text = "CURRENT TASK", .style = theme::kHeading, .depth = 12});
  app._LabelTask = &AddLabel(page, "TasksTask", {.at = {0, 40}, .size = {400, 170}, .style = kTaskText, .depth = 12});
  AddRewardLine(page, {0, -100}, 320, app._LabelReward, app._sprCoin, app._sprVeriduvi);
  Node& done = page.AddChild("TasksCompleted");
  AddSprite(done, "StarLeft", {.at = {-180, 150}, .sprite = "Star", .size = {44, 44}, .depth = 13});
  AddSprite(done, "StarRight", {.at = {180, 150}, .sprite = "Star", .size = {44, 44}, .depth = 13});
  done.SetShown(false);
  app._CompletedParent = &done;
  app._MainPage = &page;

  Node& skipPlace = place->AddChild("TasksSkipPlace");
  skipPlace.SetPosition({0, -200});
  Button& skip =
      AddButton(skipPlace, "TasksSkip", {.size = {240, 70}, .caption = "SKIP", .colours = theme::kBlueButton});
  skip.OnClick(app, &AppTasks::Click_Skip);
  if (Node* caption = skip.node().Find("Caption"))
    if (Label* label = caption->Get<Label>()) {
      // Works on a copy of the style, so that everything but the line limit stays as AddButton set
      // it.
      TextStyle style = label->style();
      style.maxLines = 2;
      label->SetStyle(style);
      app._LabelButton = label;
    }
  // Lets AppTasks switch the button between green and blue without knowing the theme.
  app.PaintSkipButton = [button = Handle<Button>(&skip)](bool green) {
    if (Button* b = button.get()) PaintButton(*b, green ? theme::kGreenButton : theme::kBlueButton);
  };
  app._SkipButtonParent = &skipPlace;
  app._SkipButton = &skip.node();
  skipPlace.SetShown(false);

  Node& jumpPlace = place->AddChild("TasksJumpPlace");
  // Leaves room for both buttons at once: Skip covers y -235 to -165, and this one -298 to -242.
  jumpPlace.SetPosition({0, -270});
  AddButton(jumpPlace, "TasksJumpToEra", {.size = {240, 56}, .caption = "TRAVEL!", .colours = theme::kVioletButton})
      .OnClick(app, &AppTasks::Click_JumpToEra);
  app._JumpEraParent = &jumpPlace;
  jumpPlace.SetShown(false);

  app._LabelTip =
      &AddLabel(*place, "TasksTip", {.at = {0, -318}, .size = {440, 44}, .style = theme::kSmall, .depth = 12});
}

}  // namespace

// Splits a status into heading and text. "Task:\nBuy a chair" shows the title and puts "Buy a
// chair" 8 units lower to make room for it; "Game saved" hides the title and stands centred; an
// empty status hides the whole bar. The prefix must match exactly, line break included. Each
// handle is tested by itself, as the title comes from a lookup that may find nothing.
void TaskLine::Show(const std::string& status) {
  constexpr std::string_view kPrefix = "Task:\n";
  const bool task = status.starts_with(kPrefix);
  if (Node* t = title.get()) t->SetShown(task);
  if (Label* l = line.get()) {
    l->SetText(task ? status.substr(kPrefix.size()) : status);
    l->node().SetPosition({0, task ? -8.f : 0.f});
  }
  if (Node* b = bar.get()) b->SetShown(!status.empty());
}

void BuildTasksScreen(Node& ui, const HudScreen& hud, PanelMain& main) {
  Node& host = ui.AddChild("Tasks");
  TaskSystem& tasks = host.Add<TaskSystem>();
  BuildTaskWindow(ui, tasks);
  BuildTaskLine(hud, tasks, main);
  AppTasks* app = nullptr;
  BuildTasksPage(ui, app);

  if (hud.bottomBar)
    for (const char* name : {"BarInvestments", "BarUpgrades", "BarStore", "BarTimeTravel", "BarMenu"}) {
      Node* node = hud.bottomBar->Find(name);
      // A missing button still takes its place as a null entry, so each position in the list keeps
      // standing for the same name.
      tasks._BottomBarButtons.emplace_back(node ? node->Get<Button>() : nullptr);
    }
  // The hand points at the bar's buttons first, then at the row or button on the page they open.
  if (hud.bottomBar) {
    tasks._tutorialInvestmentsApp = hud.bottomBar->Find("BarInvestments");
    tasks._tutorialUpgradesApp = hud.bottomBar->Find("BarUpgrades");
  }
  // The DorOzevo panel is built once and stays; its list is the scroll the hand holds still.
  if (AppUpgrades* upgrades = host.scene().Find<AppUpgrades>()) {
    // These targets are read once, here, so the Upgrades app must already be in the scene;
    // otherwise they stay unset.
    tasks._tutorialUpgradesDorozevo = upgrades->node().FindDeep("SoftwareInfo");
    tasks._tutorialUpgradesUpgrade = upgrades->goUpgradeButton;
    tasks._tutorialUpgradesScroll = upgrades->ScrollView;
  }
  if (SmartPhone* phone = host.scene().Find<SmartPhone>()) {
    // The Investments list is rebuilt with each era and each visit, so the row is looked up when the hand needs it.
    tasks.FindLotteryTicketsRow = [app = Handle<Node>(phone->AppNode(GHAppSelection::Investments))]() -> Node* {
      // The page's node is held from the start and only the row is searched for; the answer is
      // null while the list has no such row.
      Node* page = app.get();
      return page ? page->FindDeep("Inv_Item 000") : nullptr;
    };
    phone->OnAppParam.Subscribe(tasks, [](GHAppSelection which, int param) {
      // Other apps and other parameters pass by, so opening the Tasks page in the ordinary way
      // collects nothing by itself.
      if (which != GHAppSelection::Tasks || param != 1) return;
      if (AppTasks* page = AppTasks::InstanceIfAny()) page->AutoCollect = true;
    });
  }
}

}  // namespace gh

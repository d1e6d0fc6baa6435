// The Reinvest app on its real page beside a controller and the Upgrades app with its room: reinvesting, the seeded
// reveals, placing a revealed item, the early unlock, and what a second press, a reveal in flight and an era change
// mid-reveal may not do.
#include <gmock/gmock.h>

#include "core/menu_item_base.h"
#include "core/panel_main/controller_fixture.h"
#include "data/room_items/db_room_upgrades.h"
#include "economy/eras/era_manager.h"
#include "economy/reinvest/app_reinvest.h"
#include "economy/upgrades/app_upgrades.h"
#include "economy/upgrades/menu_item_upgrades.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "scene/reinvest_screen.h"
#include "scene/upgrades_screen.h"

namespace gh {
namespace {

using ::testing::HasSubstr;

// The app's bonus reaches the controller as the game's neighbours pass it on.
class ReinvestNeighbours : public RecordingNeighbours {
 public:
  double ReinvestUnlockBonus() const override {
    const AppReinvest* app = AppReinvest::Instance();
    return app ? app->GetUnlockedBonus() / 100 : 0;
  }
  void Notify(std::string_view what, std::string_view detail) override {
    RecordingNeighbours::Notify(what, detail);
    UpgradesHear(what, detail);
    if (what == "AppReinvest.OnEraChange")
      if (AppReinvest* app = AppReinvest::Instance()) app->OnEraChange();
  }
};

struct InitApps : Component {
  void Start() override {
    if (AppUpgrades* app = AppUpgrades::Instance()) app->Init();
    if (AppReinvest* app = AppReinvest::Instance()) app->Init();
  }
};

class ReinvestTest : public ControllerTest {
 protected:
  void LaunchApp() {
    sceneBind.reset();
    scene = std::make_unique<Scene>();
    sceneBind.emplace(*scene);
    Node& root = scene->root();
    root.AddChild("Eras").Add<EraManager>();
    PanelMain& panel = root.AddChild("Controller").Add<PanelMain>();
    auto recording = std::make_unique<ReinvestNeighbours>();
    n = recording.get();
    panel.SetNeighbours(std::move(recording));
    room = &root.AddChild("RoomItems");
    Node& upgrades = root.AddChild("App02_Upgrades");
    upgrades.Add<Panel>();
    BuildUpgradesScreen(upgrades, *room, nullptr);
    page = &root.AddChild("App05_Reinvest");
    page->Add<Panel>();
    BuildReinvestScreen(*page);
    root.AddChild("Phone").Add<InitApps>();
    scene->StartUp();
    main = &panel;
    app = page->Get<AppReinvest>();
    AppUpgrades::Instance()->fPopInOutDuration = 0.1f;
    app->UpdateReinvest();
  }
  // Whether the item's objects stand in the room, full size.
  bool Standing(const UpgradeEntry& ue) {
    Node* item = room->Find("RI_" + ue.name);
    return item && !item->destroyed() && item->shown_self() && item->scale().x == 1;
  }
  // The popup of that title answered with a button.
  void Answer(const std::string& title, int button) {
    for (auto it = n->popups.rbegin(); it != n->popups.rend(); ++it)
      if (it->title == title && it->callback) {
        auto callback = it->callback;
        callback(button, "");
        return;
      }
    FAIL() << "no popup " << title;
  }
  std::vector<int> RevealedRows() {
    std::vector<int> rows;
    for (size_t i = 0; i < app->menuItems.size(); ++i)
      if (main->RoomItem(app->menuItems[i].entry).isUnlocked) rows.push_back(int(i));
    return rows;
  }
  bool SavedUnlocked(const UpgradeEntry& ue) {
    MySettings::dbID() = ue.rowID;
    return MySettings::Load(SaveKeys::DBUpgradeUnlocked, false);
  }
  std::string Text(const Handle<Label>& label) { return label ? label->text() : "<none>"; }

  Node* page = nullptr;
  Node* room = nullptr;
  AppReinvest* app = nullptr;
};

TEST_F(ReinvestTest, AReinvestAtTwentyFiveGivesTwentyPercentAndClearsTheEraButKeepsGemsAndRewards) {
  MySettings::Save(SaveKeys::firstReinvestUnlock, false);
  LaunchApp();
  ASSERT_EQ(app->menuItems.size(), 31u) << "the Modern era's reward items";
  main->_softwareVersion = main->gameDB()._dbVersions.back();
  ASSERT_FLOAT_EQ(main->_softwareVersion.Version, 25.0f);
  main->_currentBTC = 5e9;
  Investment(0).qty = 12;
  main->_currentVeriduvi = 40;
  // A room item bought with a software version, which the reset takes back.
  UpgradeEntry* tierItem = nullptr;
  for (UpgradeEntry& ue : main->gameDB()._dbUpgrade)
    if (ue.level > 0 && ue.row && ue.row->_Era == 1) tierItem = &ue;
  ASSERT_NE(tierItem, nullptr);
  main->RoomItem(*tierItem).isUnlocked = true;
  app->UpdateReinvest();

  app->Click_Reinvest();
  ASSERT_TRUE(n->Popped("[X]CONFIRM REINVEST"));
  Answer("[X]CONFIRM REINVEST", 2);
  EXPECT_EQ(main->_StatReinvests, 1);
  EXPECT_DOUBLE_EQ(main->GetBonusModifier(false), 1.2);
  EXPECT_EQ(main->_currentBTC, 0);
  EXPECT_EQ(Investment(0).qty, 0);
  EXPECT_EQ(main->_softwareVersion.id, 0);
  EXPECT_FALSE(main->RoomItem(*tierItem).isUnlocked);
  EXPECT_EQ(main->_currentVeriduvi, 40);
  EXPECT_EQ(Text(app->LabelCol1), "[cccccc]REINVESTS: [ffffff]1 (+20% Coin)");
  EXPECT_EQ(Text(app->LabelButtonUnlock), "UNLOCK!");

  // The first reward comes by the seed; its row, an item row of the reward kind, names it only once revealed.
  main->_MainSeed = 1000;
  MenuItemUpgrades& row = *app->menuItems[4].item;
  EXPECT_FALSE(row.Name->node().shown_self());
  EXPECT_EQ(Text(row.Version), "[cccccc]Room Item\n\n[ffff00]+20% Coin Bonus");
  EXPECT_FALSE(row.ButtonSwitch->enabled());
  app->Click_UnlockItem();
  Run(4);
  ASSERT_EQ(RevealedRows(), std::vector<int>{4});
  const UpgradeEntry reward = app->menuItems[4].entry;
  const double withReward = 1.2 + reward.unlockBonus / 100;
  EXPECT_NEAR(main->GetBonusModifier(false), withReward, 1e-6);
  EXPECT_TRUE(row.Name->node().shown_self());
  EXPECT_EQ(Text(row.Version), "[cccccc]Received:\n+20% Coin Bonus");
  ASSERT_TRUE(row.ButtonSwitch->enabled());

  // A press on the revealed row pops the item into the room in place of the starting one.
  EXPECT_FALSE(Standing(reward));
  row.Clicked();
  Run(1);
  EXPECT_TRUE(Standing(reward));
  EXPECT_EQ(Text(row.LabelButton), "HIDE");

  // The next reinvest keeps it revealed, counted and in the room.
  main->_softwareVersion = main->gameDB()._dbVersions.back();
  main->ResetGame(true);
  Run(0.5);
  EXPECT_TRUE(main->RoomItem(reward).isUnlocked);
  EXPECT_TRUE(SavedUnlocked(reward));
  EXPECT_TRUE(Standing(reward));
  EXPECT_NEAR(main->GetBonusModifier(false), withReward + 0.2, 1e-6);

  // Either button of the dialog, sharing included, starts the next task.
  Answer("REINVESTED", 1);
  EXPECT_EQ(n->nextTasks, 1);
  EXPECT_EQ(n->Count(n->notes, "MySocial.ShareScreen"), 1);
  Answer("REINVESTED", 3);
  EXPECT_EQ(n->nextTasks, 2);
}

TEST_F(ReinvestTest, ARevealIsTakenOnceWhileItRunsAndNeverBeforeItIsDue) {
  MySettings::Save(SaveKeys::firstReinvestUnlock, false);
  LaunchApp();
  app->Click_UnlockItem();  // no reinvest yet: locked
  EXPECT_TRUE(RevealedRows().empty());
  EXPECT_FALSE(app->isRevealing());

  main->_StatReinvests = 1;
  main->_currentVeriduvi = 1000;
  app->UpdateReinvest();
  app->Click_UnlockItem();
  ASSERT_TRUE(app->isRevealing());
  const UpgradeEntry revealed = app->menuItems[size_t(RevealedRows().at(0))].entry;
  Run(0.5);
  // Pressed again mid-reveal, and the early unlock that the screen has not yet offered: nothing more.
  app->Click_UnlockItem();
  app->Click_UnlockNow();
  app->BuyUnlockNow();
  // The item flips with the others, but its saved flag says revealed the whole time.
  EXPECT_TRUE(SavedUnlocked(revealed));
  EXPECT_TRUE(main->RoomItem(revealed).isUnlocked);
  Run(4);
  EXPECT_EQ(RevealedRows().size(), 1u);
  EXPECT_EQ(main->_currentVeriduvi, 1000);
  EXPECT_FALSE(app->isRevealing());
  EXPECT_TRUE(n->Popped("[X]UNLOCKED UPGRADE"));
  EXPECT_FALSE(app->_UnlockPanel->shown_self());
  // With nothing due, the reveal button stays silent.
  app->Click_UnlockItem();
  EXPECT_EQ(RevealedRows().size(), 1u);
}

TEST_F(ReinvestTest, AnEarlyUnlockBuysTheMissingReinvestsAndRevealsWithoutAReset) {
  MySettings::Save(SaveKeys::firstReinvestUnlock, false);
  LaunchApp();
  main->_StatReinvests = 17;
  main->_StatResets = 20;
  main->_currentBTC = 777;
  main->_currentVeriduvi = 200;
  for (int i = 0; i < 11; ++i) main->RoomItem(app->menuItems[size_t(i)].entry).isUnlocked = true;
  app->UpdateReinvest();
  EXPECT_EQ(Text(app->LabelUnlockProgress), "1/3");
  EXPECT_EQ(Text(app->LabelHBUnlock), "133");
  EXPECT_TRUE(n->Popped("UNLOCK PROGRESS")) << "the one-time hint";
  app->Click_UnlockNow();
  Answer("[X]", 2);
  EXPECT_EQ(main->_StatReinvests, 19);
  EXPECT_EQ(main->_StatResets, 22);
  EXPECT_EQ(main->_currentVeriduvi, 67);
  EXPECT_EQ(main->_currentBTC, 777);
  EXPECT_EQ(RevealedRows().size(), 12u);
  // A confirmation answered twice charges once.
  Answer("[X]", 2);
  EXPECT_EQ(main->_currentVeriduvi, 67);
  Run(4);
  app->UpdateReinvest();
  n->popups.clear();
  app->UpdateReinvest();
  EXPECT_FALSE(n->Popped("UNLOCK PROGRESS")) << "shown once only";
}

TEST_F(ReinvestTest, AnEraChangeMidRevealEndsItWithTheItemKeptAndBuildsTheNewErasList) {
  MySettings::Save(SaveKeys::firstReinvestUnlock, false);
  LaunchApp();
  main->_StatReinvests = 1;
  MySettings::Save(SaveKeys::statResetsWithBonus, 1);
  app->UpdateReinvest();
  app->Click_UnlockItem();
  const UpgradeEntry revealed = app->menuItems[size_t(RevealedRows().at(0))].entry;
  Run(0.5);
  EraManager::Instance()->ChangeEra(GameEra::Fantasy, false, false);
  EXPECT_FALSE(app->isRevealing());
  EXPECT_FALSE(app->_UnlockPanel->shown_self());
  EXPECT_EQ(app->menuItems.size(), 29u) << "the Fantasy era's reward items";
  EXPECT_TRUE(RevealedRows().empty());
  Run(3);
  EXPECT_FALSE(n->Popped("[X]UNLOCKED UPGRADE"));
  EraManager::Instance()->ChangeEra(GameEra::Modern, false, false);
  EXPECT_TRUE(main->RoomItem(revealed).isUnlocked);
  EXPECT_EQ(RevealedRows().size(), 1u);
  EXPECT_EQ(main->_StatReinvests, 1);
}

}  // namespace
}  // namespace gh

// The eras: the lock rule of the cards, the announcement of a newly opened era, the land button's refusals, the era
// switch itself and the travel overlay's timeline with the room, on a controller with the Time Travel folder and the
// Upgrades app with its room built by their screens.
#include <gmock/gmock.h>

#include "core/panel_main/controller_fixture.h"
#include "data/room_items/db_room_upgrades.h"
#include "economy/eras/app_time_travel.h"
#include "economy/eras/era_item.h"
#include "economy/eras/era_manager.h"
#include "economy/eras/time_travel_sequence.h"
#include "economy/upgrades/app_upgrades.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "goals/tasks/task_system.h"
#include "scene/time_travel_screen.h"
#include "scene/upgrades_screen.h"

namespace gh {
namespace {

using ::testing::HasSubstr;

// Calls Init on both apps from a component's Start, so it runs as part of the scene's start-up,
// once LaunchEras has built their screens. An app with no instance is skipped.
struct InitApps : Component {
  void Start() override {
    if (AppUpgrades* app = AppUpgrades::Instance()) app->Init();
    if (AppTimeTravel* app = AppTimeTravel::Instance()) app->Init();
  }
};

// The room is rebuilt for the new era as the game's neighbours pass the word on.
class ErasNeighbours : public RecordingNeighbours {
 public:
  // The base call comes first and keeps the note for the tests that count notes; the second call
  // hands the same words to the upgrades side, which lets an era switch reach the room items.
  void Notify(std::string_view what, std::string_view detail) override {
    RecordingNeighbours::Notify(what, detail);
    UpgradesHear(what, detail);
  }
};

// Each LaunchEras call builds a whole new scene, and the pointers below are set again from it. A
// pointer or card reference taken before a relaunch must not be used after it.
class ErasTest : public ControllerTest {
 protected:
  void LaunchEras(bool tutorialDone = true) {
    // The binding refers to the old scene, so it is dropped before the next line replaces that
    // scene, and bound again once the new one exists.
    sceneBind.reset();
    scene = std::make_unique<Scene>();
    sceneBind.emplace(*scene);
    Node& root = scene->root();
    root.AddChild("Eras").Add<EraManager>();
    PanelMain& panel = root.AddChild("Controller").Add<PanelMain>();
    auto recording = std::make_unique<ErasNeighbours>();
    // The plain pointer is taken before the move, since the unique_ptr is empty afterwards. The
    // panel owns the recorder and the tests only read it through n.
    n = recording.get();
    panel.SetNeighbours(std::move(recording));
    tasks = &root.AddChild("Tasks").Add<TaskSystem>();
    room = &root.AddChild("RoomItems");
    Node& upgrades = root.AddChild("App02_Upgrades");
    upgrades.Add<Panel>();
    BuildUpgradesScreen(upgrades, *room, nullptr);
    page = &root.AddChild("App08_TimeTravel");
    page->Add<Panel>();
    bar = &root.AddChild("BarTimeTravel");
    BuildTimeTravelScreen(*page, root, bar);
    root.AddChild("Phone").Add<InitApps>();
    scene->StartUp();
    main = &panel;
    // A highest completed task of 3 gets past the land button's tutorial check, 0 does not.
    tasks->_highestTaskCompleted = tutorialDone ? 3 : 0;
    app = page->Get<AppTimeTravel>();
    overlay = TimeTravelSequence::InstanceIfAny();
    // The cards take their locks from the saved settings here. Settings saved before LaunchEras
    // therefore count at once, while those saved later need another UpdateEras.
    app->UpdateEras();
  }
  EraItem& Card(GameEra era) { return *app->Card(era); }
  // Versions are floats, so they are matched within 0.05, which is narrow enough to keep 12.0,
  // 12.3 and 12.6 apart. Without a match the first entry comes back, so ask only for versions the
  // table holds.
  const SoftwareEntry& Version(float version) {
    for (const SoftwareEntry& se : main->gameDB()._dbVersions)
      if (std::abs(se.Version - version) < 0.05f) return se;
    return main->gameDB()._dbVersions.front();
  }
  std::string Info(GameEra era) { return Card(era).lblUnlockInfo->text(); }

  // The room's item objects by name, and the starting items of an era by slot.
  Node* Item(const std::string& name) { return room->Find("RI_" + name); }
  // Destroyed nodes can still be among the room's children, so they are left out; otherwise the
  // old era's items would be counted with the new ones.
  std::vector<std::string> Standing() {
    std::vector<std::string> names;
    for (const auto& child : room->children())
      if (!child->destroyed()) names.push_back(child->name());
    return names;
  }
  // The era is the current one at the moment of the call, so the same slot gives a different item
  // before and after a journey. The result is null when the era has no level 0 item for the slot.
  const UpgradeEntry* StartingItem(UpgradeSlot slot) {
    for (const UpgradeEntry& ue : main->gameDB()._dbUpgrade)
      if (ue.slot == slot && ue.row && ue.row->_Era == int(EraManager::currentEra()) && ue.level == 0) return &ue;
    return nullptr;
  }

  // None of these own anything: the nodes and components belong to the scene, and the pointers are
  // null until LaunchEras has run.
  Node* page = nullptr;
  Node* bar = nullptr;
  Node* room = nullptr;
  AppTimeTravel* app = nullptr;
  TaskSystem* tasks = nullptr;
  TimeTravelSequence* overlay = nullptr;
};

TEST_F(ErasTest, ErasOpenInTravelOrderAtTheirVersionsAndStayOpenByTheLegacyRules) {
  LaunchEras();
  ASSERT_EQ(app->dictEras.size(), 4u);
  EXPECT_EQ(app->dictEras[1].first, GameEra::Fantasy) << "Fantasy opens second";
  EXPECT_FALSE(Card(GameEra::Modern).Locked);
  EXPECT_EQ(Info(GameEra::Fantasy), "Reach\nDorOzevo v.12.3 in\nModern");
  EXPECT_EQ(Info(GameEra::Prehistoric), "Reach\nDorOzevo v.16.6 in\nFantasy");
  EXPECT_EQ(Info(GameEra::Futuretopia), "Reach\nDorOzevo v.20.3 in\nPrehistoric");
  for (GameEra era : {GameEra::Fantasy, GameEra::Prehistoric, GameEra::Futuretopia}) EXPECT_TRUE(Card(era).Locked);
  // A ladder sum just below the mark still opens the era.
  EXPECT_FALSE(EraItem::LockedByVersion(12.2951f, 12.3f));
  // The rule has a small tolerance: 12.2951 is about 0.005 short of 12.3 and passes, while 12.28
  // is 0.02 short and stays locked.
  EXPECT_TRUE(EraItem::LockedByVersion(12.28f, 12.3f));

  // A reinvest with the bonus in Modern keeps Fantasy open at Modern's first version; having played in an era
  // keeps that one open.
  MySettings::SaveEra(SaveKeys::statResetsWithBonus, 1, GameEra::Modern);
  // Futuretopia opens although Prehistoric, which comes before it in travel order, stays locked:
  // time played counts for its own era alone and does not need the chain before it.
  MySettings::Save(SaveKeys::statTimeOnlineThisEra, 5.0, GameEra::Futuretopia);
  app->UpdateEras();
  EXPECT_FALSE(Card(GameEra::Fantasy).Locked);
  EXPECT_TRUE(Card(GameEra::Prehistoric).Locked);
  EXPECT_FALSE(Card(GameEra::Futuretopia).Locked);
}

TEST_F(ErasTest, BuyingVersionTwelvePointThreeAnnouncesFantasyOnce) {
  LaunchEras();
  main->_softwareVersion = Version(12.0f);
  app->DidNextEraJustUnlock();
  EXPECT_FALSE(n->Popped("[X]UNLOCKED TIME ERA"));
  main->_softwareVersion = Version(12.3f);
  app->DidNextEraJustUnlock();
  ASSERT_TRUE(n->Popped("[X]UNLOCKED TIME ERA"));
  EXPECT_THAT(n->popups.back().text, HasSubstr("[00FF00]Fantasy"));
  EXPECT_EQ(n->popups.back().icon, "TT_Era4-Select");
  EXPECT_TRUE(bar->Find("TimeTravelBadge")->shown_self());
  // Hidden first, so that the next line is a real change from hidden to shown.
  page->SetShown(false);
  page->SetShown(true);  // the app shown hides the badge
  EXPECT_FALSE(bar->Find("TimeTravelBadge")->shown_self());
  // Emptied so that the last check sees only what the step to 12.6 adds.
  n->popups.clear();
  main->_softwareVersion = Version(12.6f);
  app->DidNextEraJustUnlock();
  EXPECT_TRUE(n->popups.empty()) << "Fantasy is open already";
}

// The first case would also match the current era rule, as it asks for Modern while in Modern.
// Expecting the tutorial message there fixes the order of the checks.
TEST_F(ErasTest, TheLandButtonRefusesBeforeTheTutorialTheCurrentEraAndALockedOne) {
  struct Case {
    bool tutorial;
    GameEra era;
    const char* message;
  };
  for (const Case& c : {Case{false, GameEra::Modern, "Please complete the tutorial tasks before leaving this era!"},
                        Case{true, GameEra::Modern, "You are already in this era!"},
                        Case{true, GameEra::Prehistoric, "This era is not unlocked yet!"}}) {
    // A fresh launch per case also brings a fresh recorder, so exactly one popup means that this
    // click alone raised it.
    LaunchEras(c.tutorial);
    app->Click_Land(Card(c.era));
    ASSERT_EQ(n->popups.size(), 1u) << c.message;
    EXPECT_EQ(n->popups[0].text, c.message);
    EXPECT_FALSE(TimeTravelSequence::isTraveling());
  }
}

TEST_F(ErasTest, ATravelSwitchesTheEraOnceBehindTheCoverAndCollectsItsTaskOnce) {
  MySettings::SaveEra(SaveKeys::statResetsWithBonus, 1, GameEra::Modern);
  LaunchEras();
  tasks->_goalType = TaskGoalType::TimeTravel;
  // For a travel task the goal total holds the number of the destination era, not an amount.
  tasks->_goalTotal = int(GameEra::Fantasy);
  tasks->_currentTaskStage = 0;
  tasks->_hbReward = 3;
  const int64_t gems = main->_currentVeriduvi;
  // A recognisable balance, looked up later under Modern's own key to prove that the old era was
  // saved before the switch.
  main->_currentBTC = 1234;
  app->Click_Land(Card(GameEra::Fantasy));
  ASSERT_TRUE(TimeTravelSequence::isTraveling());
  EXPECT_EQ(overlay->lblEra->text(), "Fantasy") << "the overlay names the destination from the start";
  EXPECT_EQ(overlay->sprEraThumb->sprite_name(), "TT_Era4-Select");
  EXPECT_EQ(main->_StatTasksCompleted, 1);
  // Called directly, past the land button and its lock check, so the refusal has to come from
  // DoTimeTravel itself.
  app->DoTimeTravel(GameEra::Prehistoric);  // a second journey while one runs: ignored
  EXPECT_EQ(main->_StatTasksCompleted, 1);
  EXPECT_FALSE(MySettings::Load(SaveKeys::firstTimeTravel, true));

  // The two runs bracket the switch: it has not happened at 0.9 seconds and has by 1.2, with the
  // overlay still up. Changing the overlay's timing means changing these steps too.
  Run(0.9);
  EXPECT_EQ(EraManager::currentEra(), GameEra::Modern);
  Run(0.3);
  EXPECT_EQ(EraManager::currentEra(), GameEra::Fantasy) << "switched while the overlay still covers the room";
  EXPECT_TRUE(TimeTravelSequence::isTraveling());
  EXPECT_EQ(MySettings::Load(SaveKeys::currentBTC, 0.0, GameEra::Modern), 1234) << "the era left was saved";
  EXPECT_EQ(MySettings::Load(SaveKeys::EraCurrent, 0), int(GameEra::Fantasy));
  Run(1);
  EXPECT_FALSE(TimeTravelSequence::isTraveling());
  Run(2);
  EXPECT_EQ(main->_currentVeriduvi, gems + 3) << "the task's gems fly in after the switch";
}

TEST_F(ErasTest, AJourneyHidesTheItemsBehindTheCoverAndPopsInTheRoomOfTheEraArrivedIn) {
  MySettings::SaveEra(SaveKeys::statResetsWithBonus, 1, GameEra::Modern);
  LaunchEras();
  // The names are copied while Modern is current, because after the journey StartingItem answers
  // for Fantasy.
  const std::string modernRoom = StartingItem(UpgradeSlot::Room)->name;
  const std::string modernPoster = StartingItem(UpgradeSlot::Poster)->name;
  ASSERT_TRUE(Item(modernPoster) && Item(modernPoster)->shown_self());
  app->Click_Land(Card(GameEra::Fantasy));
  Run(0.9);
  EXPECT_TRUE(Item(modernPoster)->shown_self()) << "the room stays as it is until the switch";

  Run(0.3);
  ASSERT_EQ(EraManager::currentEra(), GameEra::Fantasy);
  ASSERT_TRUE(TimeTravelSequence::isTraveling());
  std::vector<std::string> fantasy;
  for (UpgradeSlot slot : {UpgradeSlot::Room, UpgradeSlot::DeskChair, UpgradeSlot::Computer})
    fantasy.push_back("RI_" + StartingItem(slot)->name);
  EXPECT_THAT(Standing(), ::testing::UnorderedElementsAreArray(fantasy)) << "Fantasy's starting room, nothing else";
  EXPECT_TRUE(Item(StartingItem(UpgradeSlot::Room)->name)->shown_self()) << "the room itself stays in view";
  Node* desk = Item(StartingItem(UpgradeSlot::DeskChair)->name);
  Node* computer = Item(StartingItem(UpgradeSlot::Computer)->name);
  EXPECT_FALSE(desk->shown_self());
  EXPECT_FALSE(computer->shown_self());

  // At 1.7 seconds the overlay has gone and the items are visible but not yet at full scale; by
  // 3.2 seconds they have settled at 1.
  Run(0.5);
  EXPECT_FALSE(TimeTravelSequence::isTraveling());
  for (Node* item : {desk, computer}) {
    EXPECT_TRUE(item->shown_self());
    EXPECT_NE(item->scale().x, 1.f) << "still bouncing in";
  }
  Run(1.5);
  EXPECT_FLOAT_EQ(desk->scale().x, 1);
  EXPECT_FLOAT_EQ(computer->scale().x, 1);

  // Home again, Modern's own room is back, its room item standing from the start.
  app->Click_Land(Card(GameEra::Modern));
  Run(1.2);
  ASSERT_EQ(EraManager::currentEra(), GameEra::Modern);
  // Items are looked up by name again after each switch, since the room has been rebuilt. The desk
  // and computer pointers belong to Fantasy's room and are not used past this journey.
  EXPECT_TRUE(Item(modernRoom)->shown_self());
  EXPECT_FALSE(Item(modernPoster)->shown_self());
  Run(2);
  EXPECT_TRUE(Item(modernPoster)->shown_self());
  EXPECT_FLOAT_EQ(Item(modernPoster)->scale().x, 1);
}

TEST_F(ErasTest, TheEraSwitchIgnoresTheSameEraAndStrangeValuesButACloudRestoreAlwaysRuns) {
  LaunchEras();
  EraManager& manager = *EraManager::Instance();
  manager.ChangeEra(GameEra::Modern, false, false);
  manager.ChangeEra(GameEra::end, false, false);
  manager.ChangeEra(GameEra(0), false, false);
  // The note to the investments app serves as the sign that a switch really ran: none after the
  // three refused calls, one after the restore to the same era.
  EXPECT_EQ(n->Count(n->notes, "AppInvestments.OnEraChange"), 0);
  EXPECT_FALSE(MySettings::HasKey(SaveKeys::EraCurrent));
  manager.ChangeEra(GameEra::Modern, false, true);
  EXPECT_EQ(n->Count(n->notes, "AppInvestments.OnEraChange"), 1);
  // Eras are saved as the numbers 1 to 4, so these values lie below, just above and far above the
  // range. Each one falls back to Modern.
  for (int saved : {0, 5, 99}) {
    MySettings::Save(SaveKeys::EraCurrent, saved);
    EXPECT_EQ(EraManager::SavedEra(), GameEra::Modern) << saved;
  }
  MySettings::Save(SaveKeys::EraCurrent, int(GameEra::Prehistoric));
  manager.ReloadEra(false, true);
  EXPECT_EQ(EraManager::currentEra(), GameEra::Prehistoric);
}

TEST_F(ErasTest, BrowsingStepsByEraNumberAndItsBackButtonClosesWithoutTravelling) {
  LaunchEras();
  app->OpenSelectEra();
  ASSERT_TRUE(TimeTravelSequence::isTraveling());
  EXPECT_TRUE(overlay->goBrowseControls->shown_self());
  overlay->Click_NavLeft();
  EXPECT_EQ(overlay->era, GameEra::Modern) << "nothing left of Modern";
  overlay->Click_NavRight();
  EXPECT_EQ(overlay->lblEra->text(), "Prehistoric");
  EXPECT_THAT(overlay->lblLoading->text(), HasSubstr("v.16.6 in\nFantasy"));
  // Three more presses from Prehistoric: Futuretopia, then Fantasy, and the last one changes
  // nothing. This order follows the era numbers, whereas the cards follow travel order with
  // Fantasy second.
  overlay->Click_NavRight();
  overlay->Click_NavRight();
  overlay->Click_NavRight();
  EXPECT_EQ(overlay->era, GameEra::Fantasy) << "nothing right of Fantasy";
  // Samples the bolt every 0.05 seconds for 3 seconds, so its position is checked over many
  // moments and not just at the end.
  for (int i = 0; i < 60; ++i) {
    Run(0.05);
    Vec2 at = overlay->sprBolt->node().position();
    EXPECT_LE(std::abs(at.x), 80.f);
    EXPECT_LE(std::abs(at.y), 80.f);
  }
  EXPECT_TRUE(overlay->sprBolt->node().shown_self()) << "bolts strike while browsing";
  // With the loop above this makes 8 seconds, far longer than a journey's overlay stays up, so
  // only the back button can be what closes it.
  Run(5);
  EXPECT_TRUE(TimeTravelSequence::isTraveling()) << "browsing waits for the player";
  overlay->Click_Back();
  Run(2);
  EXPECT_FALSE(TimeTravelSequence::isTraveling());
  EXPECT_EQ(EraManager::currentEra(), GameEra::Modern);
}

}  // namespace
}  // namespace gh

// The room-item list under the DorOzevo panel: its rows for the era, what a press on one does to the room, the
// Revert row, the rows that the store pages and the Reinvest app make of the same class, and the room staying
// consistent when switches overlap or the room is rebuilt meanwhile.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "scene/build.h"
#include "upgrades_fixture.h"

namespace gh {
namespace {

std::vector<std::string> Posters(const std::vector<std::string>& standing) {
  std::vector<std::string> posters;
  for (const std::string& name : standing)
    if (name == "Old Poster" || name == "Cool Poster" || name == "Aquarium") posters.push_back(name);
  return posters;
}

TEST_F(UpgradesTest, AFreshModernListHasTheRevertRowAndTheErasLadderItemsLocked) {
  LaunchApp();
  ASSERT_EQ(app->menuItems.size(), 26u);
  MenuItemUpgrades& revert = Row(0);
  EXPECT_EQ(revert.node().name(), "Upgrade_Item 000");
  EXPECT_EQ(Text(revert.Name), "Revert to Starting Decor");
  EXPECT_EQ(Text(revert.Version), "[595959FF]\n");
  EXPECT_EQ(Text(revert.LabelButton), "SWITCH");
  EXPECT_EQ(revert.Icon->sprite_name(), "Achiev-FirstRoom");
  EXPECT_TRUE(revert.ButtonSwitch->enabled());

  MenuItemUpgrades& shredder = Row(1);
  EXPECT_EQ(shredder.node().name(), "Upgrade_Item 001");
  EXPECT_EQ(Text(shredder.Name), "Paper Shredder");
  EXPECT_EQ(Text(shredder.Version), "[034665FF]Unlocks at\nDorOzevo v.1.3");
  EXPECT_EQ(Text(shredder.LabelButton), "LOCKED");
  EXPECT_FALSE(shredder.ButtonSwitch->enabled());
  EXPECT_EQ(Row(25).node().name(), "Upgrade_Item 025");
  for (size_t i = 1; i < app->menuItems.size(); ++i) {
    const UpgradeEntry& ue = *Row(int(i)).ue;
    EXPECT_GT(ue.versionUnlock, 0) << ue.name;  // no starting, reward or event item
  }
  // Eight slots start with the era's starting items, shown at once; the pet and its bed stay empty.
  EXPECT_EQ(Standing().size(), 8u);
  EXPECT_EQ(app->SlotGetCurrent(UpgradeSlot::Pet)->ue, nullptr);
}

TEST_F(UpgradesTest, PressesSwitchHideAndShowAnItemAndAnUnhidableOneStaysActive) {
  LaunchApp();
  for (int row : {10, 15, 22}) {  // Cool Poster, Sturdy Desk, Pet Bed
    app->SetUnlocked(Entry(row), true);
    app->Save(Entry(row));
  }
  Open();
  MenuItemUpgrades& poster = RowOf(10);
  EXPECT_EQ(Text(poster.LabelButton), "SWITCH");
  EXPECT_EQ(Text(poster.Version), "[595959FF]Room Item\n");
  EXPECT_EQ(Text(RowOf(22).LabelButton), "SHOW") << "a bed that was never hidden";
  EXPECT_EQ(Text(RowOf(22).Version), "[595959FF]Pet Bed\n");

  poster.Clicked();
  EXPECT_EQ(Text(poster.LabelButton), "HIDE");
  Run(0.5);  // the old poster pops out, then this one in
  EXPECT_EQ(Posters(Standing()), std::vector<std::string>{"Cool Poster"});
  EXPECT_EQ(n->Count(n->notes, "AchievementSystem.OnSwitchRoomItem"), 1);

  poster.Clicked();
  EXPECT_EQ(Text(poster.LabelButton), "SHOW");
  Run(0.5);
  EXPECT_TRUE(Posters(Standing()).empty());
  EXPECT_EQ(app->SlotGetCurrent(UpgradeSlot::Poster)->ue, &Entry(10)) << "a hidden item keeps its slot";

  // A relaunch keeps it hidden and builds nothing for it; a press pops it back in.
  LaunchApp();
  EXPECT_TRUE(Posters(Standing()).empty());
  EXPECT_EQ(app->SlotGetCurrent(UpgradeSlot::Poster)->ue, &Entry(10));
  RowOf(10).Clicked();
  Run(0.5);
  EXPECT_EQ(Text(RowOf(10).LabelButton), "HIDE");
  EXPECT_EQ(Posters(Standing()), std::vector<std::string>{"Cool Poster"});

  MenuItemUpgrades& desk = RowOf(15);
  desk.Clicked();
  EXPECT_EQ(Text(desk.LabelButton), "ACTIVE");
  Run(0.5);
  const size_t notes = n->notes.size();
  desk.Clicked();  // nothing more happens
  EXPECT_EQ(n->notes.size(), notes);
  EXPECT_TRUE(main->RoomItem(Entry(15)).isActive);
}

TEST_F(UpgradesTest, RevertPutsTheStartingItemsBackAndKeepsEveryUnlock) {
  LaunchApp();
  for (int row : {10, 15}) {
    app->SetUnlocked(Entry(row), true);
    RowOf(row).Clicked();
  }
  Run(0.5);
  Row(0).Clicked();
  ASSERT_TRUE(n->Popped("REVERT TO STARTING"));
  EXPECT_EQ(n->popups.back().button3, "YES!");
  Answer(1);  // NOPE
  EXPECT_TRUE(main->RoomItem(Entry(10)).isActive);
  Answer(3);
  Run(0.1);
  for (int row : {10, 15}) {
    EXPECT_TRUE(main->RoomItem(Entry(row)).isUnlocked);
    EXPECT_FALSE(main->RoomItem(Entry(row)).isActive);
    EXPECT_EQ(Text(RowOf(row).LabelButton), "SWITCH");
  }
  EXPECT_TRUE(main->RoomItem(Entry(7)).isActive) << "the starting poster is the slot's item again";
  EXPECT_EQ(Posters(Standing()), std::vector<std::string>{"Old Poster"});
  EXPECT_EQ(n->Count(n->sounds, "switchLocations"), 1);
}

TEST_F(UpgradesTest, OverlappingSwitchesAndARebuildDuringAPopOutLeaveOnlyTheSlotsItem) {
  LaunchApp();
  for (int row : {10, 19}) app->SetUnlocked(Entry(row), true);
  app->SwitchItem(Entry(10), false, false);
  Run(0.05);
  app->SwitchItem(Entry(19), false, false);  // before the Cool Poster has come in
  Run(1);
  EXPECT_EQ(Posters(Standing()), std::vector<std::string>{"Aquarium"});

  app->SwitchItem(Entry(10), false, false);
  Run(0.05);
  app->OnEraChange();  // the room and the list are rebuilt while the Aquarium leaves
  Run(1);
  EXPECT_EQ(Posters(Standing()), std::vector<std::string>{"Cool Poster"});
  EXPECT_EQ(Row(0).node().name(), "Upgrade_Item 000");
  EXPECT_EQ(app->menuItems.size(), 26u);
  EXPECT_EQ(app->uiScrollView->offset(), 0);

  // Two posters saved as placed (a damaged save): the first in list order wins and the other is put away.
  main->RoomItem(Entry(19)).isActive = true;
  main->SettingsDBSaveUpgrade(Entry(19));
  LaunchApp();
  EXPECT_EQ(Posters(Standing()), std::vector<std::string>{"Cool Poster"});
  EXPECT_FALSE(main->RoomItem(Entry(19)).isActive);
}

TEST_F(UpgradesTest, RowsOfTheStorePagesAndTheReinvestRewardsSayWhatTheyOffer) {
  LaunchApp();
  auto row = [&](MenuItemUpgrades::StoreType type, bool reward) -> MenuItemUpgrades& {
    MenuItemUpgrades& mi = app->MakeRow(*app->gridMenu, "Extra");
    mi.storeType = type;
    mi.isUnlockItem = reward;
    return mi;
  };
  // A reward of the Reinvest app, before and after it is received; a bed keeps its one-word type there.
  MenuItemUpgrades& lupus = row(MenuItemUpgrades::StoreType::other, true);
  lupus.SetEntry(Entry(63));
  EXPECT_FALSE(lupus.Name->node().shown_self());
  EXPECT_EQ(Text(lupus.Version), "[cccccc]Room Item\n\n[ffff00]+20% Coin Bonus");
  app->SetUnlocked(Entry(63), true);
  EXPECT_TRUE(lupus.Name->node().shown_self());
  EXPECT_EQ(Text(lupus.Version), "[cccccc]Received:\n+20% Coin Bonus");

  // Event rows: a past event's item sells for 25 Deraravuv; a section title names its event.
  UpgradeEntry past = Entry(190);
  MenuItemUpgrades& tree = row(MenuItemUpgrades::StoreType::Event, false);
  tree.currentEventID = -503;
  tree.SetEntry(past);
  EXPECT_TRUE(tree.LabelHB->node().shown_self());
  EXPECT_EQ(Text(tree.LabelHB), "25");
  EXPECT_FALSE(tree.LabelButton->node().shown_self());
  EXPECT_TRUE(tree.ButtonSwitch->enabled());
  tree.currentEventID = past.level;
  tree.UpdateItem();
  EXPECT_EQ(Text(tree.Version), "[AAAAAA]Unlock By Opening Boxes");

  struct Header {
    MenuItemUpgrades::StoreType type;
    int current;
    const char* info;
  } headers[] = {{MenuItemUpgrades::StoreType::SpecialEvent, 0, "Exclusive Bundle Items"},
                 {MenuItemUpgrades::StoreType::Event, -500, "Current Event"},
                 {MenuItemUpgrades::StoreType::Event, -501, "Prior Event"}};
  UpgradeEntry title;
  title.isHeaderItem = true;
  title.name = "Winter Holidays";
  title.level = -500;
  for (const Header& h : headers) {
    MenuItemUpgrades& mi = row(h.type, false);
    Node& group = mi.node().AddChild("Header");
    mi.HeaderParent = &group;
    mi.LabelHeader = &AddLabel(group, "LabelHeader", {});
    mi.LabelHeaderInfo = &AddLabel(group, "LabelHeaderInfo", {});
    mi.currentEventID = h.current;
    mi.SetEntry(title);
    EXPECT_EQ(Text(mi.LabelHeader), "Winter Holidays");
    EXPECT_EQ(Text(mi.LabelHeaderInfo), h.info);
    EXPECT_TRUE(group.shown_self());
    EXPECT_FALSE(mi.ButtonParent->shown_self());
  }
}

}  // namespace
}  // namespace gh

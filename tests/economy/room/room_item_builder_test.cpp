/*
 * Builds room items from the layout strings of the design table and checks the nodes, depths,
 * animations and behaviours that come out. Layout() finds a row's string, and the fixture's
 * Build() passes it to RoomItemBuilder::Build() under a "RoomItems" node in a fresh scene. The
 * result carries the item's node, its parts and an optional coin position. Two optional callbacks
 * are covered as well: one receives the triggers before the parts exist, the other supplies a
 * template node for layouts that name a prefab.
 */
#include "economy/room/room_item_builder.h"

#include <gtest/gtest.h>

#include "data/room_items/db_room_upgrades.h"
#include "economy/room/item_move.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "presentation/animation/custom_frame_animation_v2.h"
#include "presentation/animation/custom_sprite_animation_v2.h"
#include "presentation/background/custom_bg_scroller_v2.h"

namespace gh {
namespace {

// Returns a reference into the shared table, so the fallback is static to outlive the call. A
// missing row records a non-fatal failure and yields an empty layout, since gtest's fatal
// assertions can't be used in a function that returns a value.
const std::string& Layout(int rowID) {
  for (const auto& row : DB_RoomUpgrades::Instance().Rows)
    if (row._ID == rowID) return row._Data;
  static const std::string none;
  ADD_FAILURE() << "no row " << rowID;
  return none;
}

class RoomItemBuilderTest : public ::testing::Test {
 protected:
  // The order of these three members matters: the scene must exist before it is bound, and both
  // before the room node is added. They are destroyed in reverse, so the binding goes before its
  // scene.
  Scene scene;
  Scene::Bind bind{scene};
  Node& room = scene.root().AddChild("RoomItems");

  RoomItemBuilder::Built Build(int rowID, UpgradeSlot slot, const std::string& name = "Item") {
    return RoomItemBuilder::Build(room, name, slot, Layout(rowID));
  }
};

// The offset comes from the slot, except that a Computer part with "keyboard" anywhere in its
// name, in any case, gets -80 instead of -15.
TEST(RoomItemBuilderDepth, EachSlotDrawsInItsLayerAndAKeyboardInAnyCaseWithTheDesk) {
  struct Case {
    UpgradeSlot slot;
    const char* child;
    int offset;
  } cases[] = {{UpgradeSlot::Lamp, "main", -12},
               {UpgradeSlot::SideDesk, "main", -15},
               {UpgradeSlot::PetBed, "main", -16},
               {UpgradeSlot::Computer, "Keyboard", -80},
               {UpgradeSlot::Computer, "bigKEYBOARD", -80},
               {UpgradeSlot::Computer, "Monitor", -15},
               {UpgradeSlot::Room, "main", -80},
               {UpgradeSlot::Poster, "main", -80}};
  for (const Case& c : cases) EXPECT_EQ(RoomItemBuilder::DepthOffset(c.slot, c.child), c.offset) << c.child;
}

TEST_F(RoomItemBuilderTest, PaperShredderIsBuiltHiddenWithItsFramesAndAlternatePlaces) {
  RoomItemBuilder::Built built = Build(9, UpgradeSlot::SideDesk, "Paper Shredder");
  ASSERT_TRUE(built.primary);
  EXPECT_EQ(built.primary->name(), "RI_Paper Shredder");
  EXPECT_FALSE(built.primary->shown_self());
  // The item's position is scaled by kRoomUnit, while the alternate places in adjust stay in the
  // layout's own units.
  EXPECT_EQ(built.primary->position(), (Vec2{-26, -45} * RoomItemBuilder::kRoomUnit));
  ASSERT_EQ(built.children.size(), 1u);
  const RoomItemBuilder::Child& child = built.children[0];
  ASSERT_EQ(child.adjust.size(), 2u);
  EXPECT_EQ(child.adjust[0].triggerID, 33);
  EXPECT_EQ(child.adjust[0].at, (Vec2{-13, 0}));
  // A part's final depth is its own depth plus the slot's offset, here -5 and SideDesk's -15,
  // giving -20.
  EXPECT_EQ(child.go->Get<Sprite>()->depth(), -5 - 15);
  auto* animation = child.go->Get<CustomFrameAnimationV2>();
  ASSERT_NE(animation, nullptr);
  ASSERT_EQ(animation->Frames.size(), 12u);
  EXPECT_EQ(animation->Frames.front().frameNum, "Frame 01");
  EXPECT_EQ(animation->Frames.back().frameNum, "Frame 12");
  EXPECT_FLOAT_EQ(animation->Frames.back().frameTime, 0.2f);
  EXPECT_FLOAT_EQ(animation->loopDelay, 7);
  EXPECT_EQ(animation->idleFrame, 0);
  EXPECT_FALSE(built.coinSpawn);
}

TEST_F(RoomItemBuilderTest, TheWorkstationHandsOverItsTriggersBeforeItsPartsAreBuilt) {
  // Starts at a value the callback would not report, so the 0 expected below also proves that the
  // callback ran.
  size_t partsWhenAsked = 99;
  RoomItemBuilder::Triggers seen;
  RoomItemBuilder::Built built = RoomItemBuilder::Build(room, "Holographic Workstation", UpgradeSlot::DeskChair,
                                                        Layout(33), [&](const RoomItemBuilder::Triggers& triggers) {
                                                          seen = triggers;
                                                          // The newest child of the room is the item being
                                                          // built: its node is already in the room at this
                                                          // moment, but has no parts yet.
                                                          partsWhenAsked = room.children().back()->children().size();
                                                        });
  ASSERT_TRUE(built.primary);
  EXPECT_EQ(partsWhenAsked, 0u);
  using Table = RoomItemBuilder::TriggerTable;
  EXPECT_EQ(seen.onEnable, (Table{{"Computer", "off"}}));
  EXPECT_EQ(seen.onDisable, (Table{{"Computer", "on"}}));
  EXPECT_EQ(seen.globalOnEnable, (Table{{"Computer", "bestOtherDesk"}}));
  ASSERT_EQ(built.children.size(), 3u);
  // Its screen flickers on its own, over the desk.
  EXPECT_EQ(built.children[2].go->name(), "Desk Animation");
  auto* screen = built.children[2].go->Get<CustomSpriteAnimationV2>();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->namePrefix, "Desk3-Holographic-workstation_Screen0");
  EXPECT_GT(built.children[2].go->Get<Sprite>()->depth(), built.children[1].go->Get<Sprite>()->depth());
}

TEST_F(RoomItemBuilderTest, ComputersSayWhereCoinsAppearAndAnEmptyPartDrawsNothing) {
  EXPECT_EQ(Build(26, UpgradeSlot::Computer).coinSpawn, (Vec2{85, -30}));
  // A computer whose layout gives no coin position gets the default, unlike the shredder in the
  // SideDesk slot, which gets none at all.
  EXPECT_EQ(Build(3, UpgradeSlot::Computer).coinSpawn, RoomItemBuilder::kDefaultCoinSpawn);  // says nothing
  RoomItemBuilder::Built quartz = Build(61, UpgradeSlot::Computer);
  EXPECT_EQ(quartz.coinSpawn, (Vec2{85, 50}));  // tall: its coins appear higher
  ASSERT_EQ(quartz.children.size(), 2u);
  // The empty part is still built and keeps its index and depth. It is only made invisible through
  // its alpha, so later parts don't shift in children.
  EXPECT_EQ(quartz.children[0].go->Get<Sprite>()->alpha(), 0);
  EXPECT_EQ(quartz.children[0].go->Get<Sprite>()->depth(), -85);
  EXPECT_EQ(quartz.children[1].go->Get<Sprite>()->depth(), -17);
}

TEST_F(RoomItemBuilderTest, BehavioursAreAttachedByName) {
  // Rows are looked up by name, so a renamed or removed row would skip its checks silently.
  // Counting the matches turns that into a failure.
  int found = 0;
  for (const auto& row : DB_RoomUpgrades::Instance().Rows) {
    if (row._Name == "Asteroid Estate") {
      ++found;
      RoomItemBuilder::Built built = RoomItemBuilder::Build(room, row._Name, UpgradeSlot::Room, row._Data);
      Node* bg = built.primary->Find("BG");
      ASSERT_NE(bg, nullptr);
      ASSERT_NE(bg->Get<CustomBGScrollerV2>(), nullptr);
      EXPECT_FLOAT_EQ(bg->Get<CustomBGScrollerV2>()->SpeedX, 10);
    }
    if (row._Name == "Robot Vacuum") {
      ++found;
      RoomItemBuilder::Built built = RoomItemBuilder::Build(room, row._Name, UpgradeSlot::SideDesk, row._Data);
      ASSERT_FALSE(built.children.empty());
      ItemMove* move = built.children[0].go->Get<ItemMove>();
      ASSERT_NE(move, nullptr);
      // The item type is read only after the scene has started, not straight after Build().
      scene.StartUp();
      EXPECT_EQ(move->itemType, ItemMove::ItemType::Roomba);
    }
  }
  EXPECT_EQ(found, 2);
}

TEST_F(RoomItemBuilderTest, ABrokenLayoutOrAMissingTemplateLeavesNothingInTheRoom) {
  // Four ways to fail: text that isn't JSON, JSON that isn't an object, an object without a
  // parent, and a prefab named while no prefab callback is given. The room is shared by all four,
  // so a node left behind by one would fail the later ones too.
  for (const char* data : {"not json", "[1, 2]", R"({"children": []})", R"({"parent": {"prefab": "PetDog"}})"}) {
    EXPECT_FALSE(RoomItemBuilder::Build(room, "Broken", UpgradeSlot::Pet, data).primary) << data;
    EXPECT_TRUE(room.children().empty()) << data;
  }
  std::string asked;
  // Stands in for the template loader: it records the path asked for and adds a bare node to the
  // parent it is given.
  RoomItemBuilder::Prefabs prefabs = [&](Node& parent, const std::string& path) -> Node* {
    asked = path;
    return &parent.AddChild("copy");
  };
  RoomItemBuilder::Built pet = RoomItemBuilder::Build(
      room, "Dog", UpgradeSlot::Pet, R"({"parent":{"prefab":"PetDog","petType":"Dog"},"children":[{"name":"x"}]})", {},
      prefabs);
  ASSERT_TRUE(pet.primary);
  // The path is the layout's prefab name between "RoomItems/" and " V2". The copy is then renamed
  // after the item, and the layout's child "x" is not built, as the last check shows.
  EXPECT_EQ(asked, "RoomItems/PetDog V2");
  EXPECT_EQ(pet.primary->name(), "RI_Dog");
  EXPECT_TRUE(pet.children.empty());
}

}  // namespace
}  // namespace gh

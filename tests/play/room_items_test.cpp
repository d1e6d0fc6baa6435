// Every room item switched into its slot, in every era where it can stand, as the Upgrades app puts it there, on the
// baked art: each finds its drawings and its icon, the log stays free of warnings, and nothing is drawn outside the
// room's visible area (between the bars of the screen), in any frame it shows or any place it moves to. Switching
// everything in again leaves the game holding no more objects than the first time.
//
// With GH_ROOM_SHOTS set to a folder, each room is also photographed there, furnished with the last item of every slot.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/panel_main.h"
#include "data/game_db.h"
#include "economy/room/item_color_shift.h"
#include "economy/room/item_move.h"
#include "economy/room/room_item_builder.h"
#include "economy/room/room_item_slot.h"
#include "economy/upgrades/app_upgrades.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/ui_system.h"
#include "play_fixture.h"
#include "presentation/animation/custom_frame_animation_v2.h"
#include "presentation/animation/custom_sprite_animation_v2.h"
#include "scene/game.h"

namespace gh::play {
namespace {

// What a fresh install logs at start and on its timers with no server to ask, whatever stands in the room.
constexpr const char* kNotTheRoom[] = {"ServerCampaignLoad: Empty Json", "START() PanelMain",
                                       "GetTimePassedSeconds Error: lastServerDate=0"};

// A drawing may stand this far (interface units) past the edge: the soft rim of a shadow.
constexpr float kEdge = 2;

class RoomItemsPlay : public Play {
 protected:
  void LaunchIn(int era) {
    Do({"set", "GHDAT_6", 0});
    Do({"set", "GHDAT_27", 3});
    Do({"set", "GHDAT_114", era});
    LaunchPastConsentIfAsked();
    PassPopups();
    Game::Running bound(*driver().game());
    app().fPopInOutDuration = 0.05f;
  }
  static AppUpgrades& app() { return *AppUpgrades::Instance(); }
  static std::vector<UpgradeEntry>& entries() { return PanelMain::InstanceIfAny()->gameDB()._dbUpgrade; }

  // The warnings logged since the last call.
  std::vector<std::string> Warnings() {
    std::vector<std::string> warnings;
    for (const auto& line : Do({"log"})["lines"]) {
      const std::string text = line["text"];
      const bool elsewhere = std::any_of(std::begin(kNotTheRoom), std::end(kNotTheRoom),
                                         [&](const char* what) { return text.find(what) != std::string::npos; });
      if ((line["level"] == "warning" || line["level"] == "error") && !elsewhere) warnings.push_back(text);
    }
    return warnings;
  }

  // Puts the item into its slot (an item in its slot already stays) and lets its pop-in end.
  void SwitchIn(UpgradeEntry& ue) {
    {
      Game::Running bound(*driver().game());
      if (!app().IsActive(ue)) app().SwitchItem(ue, false, false);
    }
    Wait(0.3);
  }

  // What is wrong with the item as it stands in the room now.
  // What the player sees of the room: the screen between the news bar at the top and the bar of buttons below.
  static Rect RoomView(Game& game) {
    Rect view = game.ui().screen();
    Node* news = game.scene().root().FindDeep("NewsBar");
    Node* buttons = game.scene().root().FindDeep("BottomBar");
    if (!news || !buttons) return view;
    const float top = news->Get<Widget>()->WorldBounds().y, bottom = buttons->Get<Widget>()->WorldBounds().Top();
    return {view.x, bottom, view.width, top - bottom};
  }

  // moves: whether a part of it moves about the room.
  std::vector<std::string> Faults(const UpgradeEntry& ue, bool* moves = nullptr) {
    Game& game = *driver().game();
    Game::Running bound(game);
    std::vector<std::string> faults;
    // A starting item has no row of its own: the Revert row stands for it, with the era's starting room.
    const int era = AppUpgrades::EraNumber();
    const std::string icon = ue.level != 0 ? ue.icon
                             : era == 1    ? "Achiev-FirstRoom"
                                           : "IU_Era" + std::to_string(era) + "_StartingRoom";
    if (icon.empty() || !game.scene().Find<SpriteLibrary>()->Has("ui", icon))
      faults.push_back("no icon '" + icon + "'");
    Node* room = game.scene().root().FindDeep("RoomItems");
    Node* item = room ? room->Find("RI_" + ue.name) : nullptr;
    if (!item || !item->shown_self()) {
      faults.push_back("not in the room");
      return faults;
    }
    const Rect visible = RoomView(game);
    auto walk = [&](auto& self, Node& node) -> void {
      if (!node.shown_self() || node.destroyed()) return;
      if (moves && node.Get<ItemMove>()) *moves = true;
      Sprite* sprite = node.Get<Sprite>();
      if (sprite && sprite->alpha() > 0) {
        // Each frame the part may show, in the place where it shows it; the part then shows what it showed.
        const std::string shown = sprite->sprite_name();
        std::vector<std::string> frames{shown};
        if (auto* animation = node.Get<CustomFrameAnimationV2>())
          for (const CustomFrameAttributes& frame : animation->Frames) frames.push_back(frame.spriteName);
        if (auto* animation = node.Get<CustomSpriteAnimationV2>())
          for (const SpriteDef* frame : animation->mSprites) frames.push_back(frame->name);
        for (const std::string& frame : frames) {
          sprite->SetSprite(frame);
          if (frame.empty() || !sprite->HasSprite()) faults.push_back(node.name() + " draws nothing ('" + frame + "')");
          const Rect at = sprite->WorldBounds();
          // A scrolling sky is wider than the view by design.
          const bool scrolls = at.width > visible.width;
          if (!scrolls && (at.x < visible.x - kEdge || at.y < visible.y - kEdge ||
                           at.Right() > visible.Right() + kEdge || at.Top() > visible.Top() + kEdge))
            faults.push_back(node.name() + " " + frame + " at (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                             ") to (" + std::to_string(at.Right()) + ", " + std::to_string(at.Top()) +
                             ") leaves the room");
        }
        sprite->SetSprite(shown);
      }
      for (const auto& child : node.children()) self(self, *child);
    };
    walk(walk, *item);
    return faults;
  }

  // Every item usable in the era, by row id: the list may be built again while items switch.
  std::vector<int> UsableRows(int era) {
    Game::Running bound(*driver().game());
    std::vector<int> rows;
    for (const UpgradeEntry& ue : entries())
      if (ue.era2 == 0 || ue.era2 == era) rows.push_back(ue.rowID);
    return rows;
  }
  UpgradeEntry& Entry(int rowID) {
    Game::Running bound(*driver().game());
    for (UpgradeEntry& ue : entries())
      if (ue.rowID == rowID) return ue;
    throw std::runtime_error("no row " + std::to_string(rowID));
  }
  // A part of an item as it stands in the room now, or null.
  Node* Part(const UpgradeEntry& ue, const std::string& part) {
    Node* room = driver().game()->scene().root().FindDeep("RoomItems");
    Node* item = room ? room->Find("RI_" + ue.name) : nullptr;
    return item ? item->Find(part) : nullptr;
  }
  // Where a part stands beside its item's origin, in room units.
  Vec2 At(const UpgradeEntry& ue, const std::string& part) {
    Game::Running bound(*driver().game());
    Node* node = Part(ue, part);
    return node ? node->position() / RoomItemBuilder::kRoomUnit : Vec2{-999, -999};
  }
  // The row of the item the slot shows, 0 when it is empty.
  int Current(UpgradeSlot slot) {
    Game::Running bound(*driver().game());
    RoomItemSlot* ris = app().SlotGetCurrent(slot);
    return ris && ris->ue ? ris->ue->rowID : 0;
  }
  void Unlock(std::initializer_list<int> rows) {
    for (int row : rows) {
      UpgradeEntry& ue = Entry(row);
      Game::Running bound(*driver().game());
      app().SetUnlocked(ue, true);
    }
  }
  void Shot(const std::string& name) {
    if (const char* shots = std::getenv("GH_ROOM_SHOTS")) {
      std::filesystem::create_directories(shots);
      Do({"shot", std::string(shots) + "/" + name + ".png"});
    }
  }
  // What the game holds that grows with what has been shown: its objects and its running tweens.
  std::pair<size_t, size_t> Held() {
    Game& game = *driver().game();
    Game::Running bound(game);
    size_t objects = 0;
    auto walk = [&](auto& self, const Node& node) -> void {
      ++objects;
      for (const auto& child : node.children()) self(self, *child);
    };
    walk(walk, game.scene().root());
    return {objects, game.scene().tweens().count()};
  }
};

TEST_F(RoomItemsPlay, EveryItemStandsInItsRoomInEveryEra) {
  const char* shots = std::getenv("GH_ROOM_SHOTS");
  for (int era = 1; era <= 4; ++era) {
    if (era > 1) NewInstall();
    LaunchIn(era);
    for (const std::string& warning : Warnings()) ADD_FAILURE() << "era " << era << " start: " << warning;
    const std::vector<int> rows = UsableRows(era);
    ASSERT_GT(rows.size(), 40u) << "era " << era;
    std::vector<std::pair<size_t, size_t>> held;
    for (int pass = 0; pass < 2; ++pass) {
      for (int row : rows) {
        UpgradeEntry& ue = Entry(row);
        SwitchIn(ue);
        const std::string name = "era " + std::to_string(era) + " ID_" + std::to_string(row) + " " + ue.name;
        bool moves = false;
        if (pass == 0)
          for (const std::string& fault : Faults(ue, &moves)) ADD_FAILURE() << name << ": " << fault;
        // A moving part is followed through its sweep or bob (a robot vacuum ends its sweep after six seconds); a pet
        // as it walks between its resting spots.
        const bool pet = ue.slot == UpgradeSlot::Pet;
        std::vector<std::string> later;
        for (int look = 0; pass == 0 && look < (pet ? 8 : moves ? 26 : 0); ++look) {
          Wait(pet ? 4 : 0.25);
          for (const std::string& fault : Faults(ue)) later.push_back(fault);
        }
        if (!later.empty())
          ADD_FAILURE() << name << " later: " << later.front() << " (and " << later.size() - 1 << " more)";
        for (const std::string& warning : Warnings()) ADD_FAILURE() << name << ": " << warning;
        if (shots && pass == 1 && ue.slot == UpgradeSlot::Room) {
          std::filesystem::create_directories(shots);
          Do({"shot", std::string(shots) + "/era" + std::to_string(era) + "-" + ue.name + ".png"});
        }
      }
      held.push_back(Held());
    }
    // What was switched out is gone: another round through every item leaves the game holding no more.
    EXPECT_EQ(held[1].first, held[0].first) << "era " << era << ": objects";
    EXPECT_LE(held[1].second, held[0].second + 2) << "era " << era << ": tweens";  // the HUD's own come and go
  }
}

// The sky behind Asteroid Estate and the tiles under Royal Beanstalk Heights drift on, and Captain Chopler's portrait
// shifts its colour to and fro.
TEST_F(RoomItemsPlay, TheTwoSkiesDriftAndTheCaptainShiftsColour) {
  struct Sky {
    int era, row;
    const char* part;
    float speed;  // room units a second
  };
  for (const Sky sky : {Sky{3, 149, "BG", 10}, Sky{4, 231, "LoopTile", 5}}) {
    if (sky.era > 3) NewInstall();
    LaunchIn(sky.era);
    UpgradeEntry& room = Entry(sky.row);
    SwitchIn(room);
    Wait(1);
    auto width = [&] {
      Game::Running bound(*driver().game());
      Node* part = Part(room, sky.part);
      return part && part->Get<Sprite>() ? part->Get<Sprite>()->size().x : -1.f;
    };
    const float before = width();
    Shot("sky-" + room.name + "-0");
    Wait(1);
    const float after = width();
    Shot("sky-" + room.name + "-1");
    EXPECT_NEAR(after - before, sky.speed * RoomItemBuilder::kRoomUnit, 1) << room.name;
    for (const std::string& warning : Warnings()) ADD_FAILURE() << room.name << ": " << warning;
  }
  UpgradeEntry& captain = Entry(371);
  SwitchIn(captain);
  auto colour = [&] {
    Game::Running bound(*driver().game());
    Node* part = Part(captain, "main");
    return part && part->Get<ItemColorShift>() ? part->Get<Sprite>()->colour() : Color{};
  };
  const Color start = colour();
  Wait(0.6);  // past the delay, into the shift towards green
  const Color shifted = colour();
  Shot("captain-shifted");
  EXPECT_NE(shifted, start);
  EXPECT_LT(shifted.r, start.r);
  EXPECT_EQ(shifted.g, start.g);
}

// The Holographic Workstation takes the computer's place and gives it back; the paper shredder and the Turbo
// Computer XL's screens stand where each desk leaves them room.
TEST_F(RoomItemsPlay, TheWorkstationTakesTheComputersPlaceAndPartsMoveBesideTheDesks) {
  LaunchIn(1);
  Unlock({9, 15, 17, 24, 26, 33});
  UpgradeEntry &shredder = Entry(9), &turbo = Entry(26);
  SwitchIn(shredder);
  SwitchIn(turbo);
  EXPECT_EQ(At(shredder, "main"), (Vec2{0, 0}));    // beside the old desk
  EXPECT_EQ(At(turbo, "Computer"), (Vec2{5, -4}));  // on the old desk
  SwitchIn(Entry(24));
  EXPECT_EQ(At(shredder, "main"), (Vec2{3, 5}));
  EXPECT_EQ(At(turbo, "Computer"), (Vec2{6, 6}));
  Shot("glass-desk-turbo");

  SwitchIn(Entry(33));
  EXPECT_EQ(Current(UpgradeSlot::DeskChair), 33);
  EXPECT_EQ(Current(UpgradeSlot::Computer), 0);
  EXPECT_EQ(Part(turbo, "Computer"), nullptr);
  EXPECT_EQ(At(shredder, "main"), (Vec2{-13, 0}));
  {
    Game::Running bound(*driver().game());
    EXPECT_EQ(PanelMain::InstanceIfAny()->_CoinSpawnPoint, RoomItemBuilder::kDefaultCoinSpawn);
    EXPECT_FALSE(app().IsActive(turbo));
  }
  Shot("workstation");

  // A computer switched in sends the workstation away for the best other desk.
  SwitchIn(Entry(17));
  EXPECT_EQ(Current(UpgradeSlot::Computer), 17);
  EXPECT_EQ(Current(UpgradeSlot::DeskChair), 24);
  EXPECT_EQ(At(shredder, "main"), (Vec2{3, 5}));

  // Another desk in its place brings the best computer back.
  SwitchIn(Entry(33));
  EXPECT_EQ(Current(UpgradeSlot::Computer), 0);
  SwitchIn(Entry(15));
  EXPECT_EQ(Current(UpgradeSlot::DeskChair), 15);
  EXPECT_EQ(Current(UpgradeSlot::Computer), 26);
  EXPECT_EQ(At(turbo, "Computer"), (Vec2{0, 0}));
  EXPECT_EQ(At(shredder, "main"), (Vec2{0, 0}));
  for (const std::string& warning : Warnings()) ADD_FAILURE() << warning;
}

// Every desk of an era takes every computer of the era, with the character seated between them: the chair behind the
// legs, the desk in front of them, the keyboard on the desk under the hands and the computer in front of all, each
// part standing on the desk's floor origin.
TEST_F(RoomItemsPlay, EveryDeskTakesEveryComputerAndTheSeatedCharacter) {
  for (int era = 1; era <= 4; ++era) {
    if (era > 1) NewInstall();
    LaunchIn(era);
    std::vector<int> desks, computers;
    for (int row : UsableRows(era)) {
      const UpgradeSlot slot = Entry(row).slot;
      if (slot == UpgradeSlot::DeskChair) desks.push_back(row);
      if (slot == UpgradeSlot::Computer) computers.push_back(row);
    }
    ASSERT_GT(desks.size(), 3u);
    ASSERT_GT(computers.size(), 3u);
    for (int deskRow : desks) {
      UpgradeEntry& desk = Entry(deskRow);
      SwitchIn(desk);
      for (int computerRow : computers) {
        UpgradeEntry& computer = Entry(computerRow);
        SwitchIn(computer);
        if (Current(UpgradeSlot::DeskChair) != deskRow) SwitchIn(desk);  // the workstation's own rule
        if (Current(UpgradeSlot::Computer) != computerRow) continue;
        Game& game = *driver().game();
        Game::Running bound(game);
        const std::string pair = "era " + std::to_string(era) + " " + desk.name + " + " + computer.name;
        Node* rig = nullptr;
        for (const auto& child : game.scene().root().FindDeep("Character")->children())
          if (child->shown_self() && child->Find("Hands")) rig = child.get();
        ASSERT_NE(rig, nullptr) << pair;
        // Back to front; the legs belong to the seated rigs.
        std::vector<std::pair<std::string, Node*>> order{{"Chair", Part(desk, "Chair")}};
        if (Node* legs = rig->Find("Legs")) order.emplace_back("Legs", legs);
        order.insert(order.end(), {{"Desk", Part(desk, "Desk")},
                                   {"Keyboard", Part(computer, "Keyboard")},
                                   {"Hands", rig->Find("Hands")},
                                   {"Computer", Part(computer, "Computer")}});
        for (size_t i = 0; i < order.size(); ++i) {
          ASSERT_NE(order[i].second, nullptr) << pair << ": no " << order[i].first;
          if (i == 0) continue;
          EXPECT_LT(order[i - 1].second->Get<Sprite>()->depth(), order[i].second->Get<Sprite>()->depth())
              << pair << ": " << order[i - 1].first << " before " << order[i].first;
        }
        for (const auto& [item, part] : {std::pair{&desk, "Chair"}, {&desk, "Desk"}, {&computer, "Keyboard"}})
          EXPECT_EQ(Part(*item, part)->WorldPosition(), Part(desk, "Desk")->WorldPosition()) << pair << ": " << part;
      }
      Shot("era" + std::to_string(era) + "-desk-" + desk.name);
    }
    for (const std::string& warning : Warnings()) ADD_FAILURE() << "era " << era << ": " << warning;
  }
}

}  // namespace
}  // namespace gh::play

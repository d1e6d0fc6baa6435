// The room's pets, built from their real templates on a small pets atlas: every kind rests, walks between the four
// spots and reacts to a tap; the kinds of their own behave in their own ways; a pose without art falls back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "presentation/animation/custom_sprite_animation_v2.h"
#include "presentation/pet_walk_v2.h"
#include "presentation/presentation_fixture.h"
#include "scene/store_room_items_screen.h"

namespace gh {
namespace {

using Pet = PetWalkV2;

// Writes the atlas, adds the services, starts the scene and adds the pet templates, in that order,
// so that a test only has to call Make. Every pet in a test shares this one scene and its clock.
class Pets : public test::PresentationScene {
 protected:
  Pets() {
    std::vector<std::string> names;
    for (const auto& [type, name] : EnumEntries<Pet::PetType>()) {
      const std::string kind(name);
      if (kind == "Zero") continue;  // a kind whose art is not drawn yet
      for (const char* frame :
           {"_Idle00", "_Idle01", "_Lie00", "_Lie01", "_WalkSouth00", "_WalkSouth01", "_WalkNorth00", "_WalkNorth01"})
        names.push_back(kind + frame);
      if (kind != "Pengy") names.push_back(kind + "_Sit");  // and one without its sat pose
    }
    // The time machine's own poses, six frames each: MiniTM_Leave00 to MiniTM_Leave05 and the same
    // for Return.
    for (int i = 0; i < 6; ++i) {
      names.push_back("MiniTM_Leave0" + std::to_string(i));
      names.push_back("MiniTM_Return0" + std::to_string(i));
    }
    names.push_back("Yoda_Float00");
    WriteAtlas("pets", names);
    AddServices();
    scene.StartUp();
    AddPetTemplates(scene.root());
  }
  // The seed is set before Init because Init already draws from it: it picks the first resting
  // pose. The same type and seed therefore give the same pet again.
  Pet& Make(Pet::PetType type, uint64_t seed = 1) {
    Node* node = scene.Instantiate("RoomItems/Pet" + EnumName(type) + " V2", scene.root());
    Pet& pet = *node->Get<Pet>();
    pet.Seed(seed);
    pet.Init();
    return pet;
  }
  static bool At(const Pet& pet, Pet::PetPos pos) {
    const Vec2 p = pet.node().position(), spot = pet.GetPos(pos);
    return std::abs(p.x - spot.x) < 0.01f && std::abs(p.y - spot.y) < 0.01f;
  }
  // Runs until the test holds, at most that long; answers whether it came.
  template <class F>
  bool RunUntil(F test, float seconds) {
    // The frame comes before the test, so a condition that already holds still costs one frame of
    // 1/30 s.
    for (float t = 0; t < seconds; t += 1.f / 30) {
      scene.Frame(1.f / 30);
      if (test()) return true;
    }
    return false;
  }
  static bool Resting(const Pet& pet) {
    // Shown answers with the address of one of the pet's own poses, so poses are told apart by
    // address. A pet that shows nothing, or that walks, is not resting.
    return pet.Shown() == &pet.IdleSouth || pet.Shown() == &pet.SitSouth || pet.Shown() == &pet.SitLieSouth;
  }
};

TEST_F(Pets, EveryKindRestsWalksToANeighbourAndMovesOnWhenTapped) {
  // The loop covers every entry of the enum, also Zero, which has no frames in the atlas.
  for (const auto& [type, name] : EnumEntries<Pet::PetType>()) {
    SCOPED_TRACE(std::string(name));
    Pet& pet = Make(type);
    EXPECT_TRUE(At(pet, Pet::PetPos::SE));
    EXPECT_TRUE(pet.Shown() == &pet.IdleSouth || pet.Shown() == &pet.SitSouth) << "a new pet never lies down first";
    ASSERT_TRUE(RunUntil([&] { return pet.Walking(); }, 20)) << "its rest ends";
    // pCurrentPos already names the goal while the pet is still on its way; it is kept here to
    // check later that the pet arrives there.
    const Pet::PetPos to = pet.pCurrentPos;
    EXPECT_TRUE(to == Pet::PetPos::NE || to == Pet::PetPos::SW) << "the neighbours of the south-east spot";
    pet.OnClick();
    EXPECT_EQ(pet.pCurrentPos, to) << "a tap on a walking pet changes nothing";
    if (type == Pet::PetType::MiniTM) continue;  // it vanishes on arriving: its own test
    // A resting pose alone is not taken as the end of the step; the animation state has to be back
    // to normal too.
    ASSERT_TRUE(RunUntil([&] { return Resting(pet) && pet.animState == Pet::AnimState::normal; }, 10));
    EXPECT_TRUE(At(pet, to));
    pet.OnClick();
    EXPECT_TRUE(pet.Walking() || type == Pet::PetType::Yoda) << "a tap ends the rest at once";
    // fTimer holds the scene time at which the rest ends, and the tap clears it.
    EXPECT_EQ(pet.fTimer, 0);
    pet.node().Destroy();
  }
}

TEST_F(Pets, RestsLieDownOnlyAtTheSouthEastSpotAndMirrorAtTheNorthEast) {
  std::set<Pet::PetPos> lyingAt;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Pet& pet = Make(Pet::PetType::Cat, seed);
    for (int step = 0; step < 6; ++step) {
      // DoNext moves the pet on without waiting for its rest to run out, which keeps 40 seeds of
      // six steps short.
      pet.DoNext();
      ASSERT_TRUE(RunUntil([&] { return Resting(pet); }, 10));
      if (pet.Shown() == &pet.SitLieSouth) lyingAt.insert(pet.pCurrentPos);
      // Reads as "at the north-east implies mirrored"; nothing is claimed about the other spots.
      EXPECT_TRUE(pet.pCurrentPos != Pet::PetPos::NE || pet.mirrored());
    }
    pet.node().Destroy();
  }
  // Comparing the whole set checks two things: the cat lay down at least once in these runs, and
  // it did so nowhere else.
  EXPECT_EQ(lyingAt, std::set<Pet::PetPos>{Pet::PetPos::SE});
}

TEST_F(Pets, AStepFromTheSouthEastToTheNorthEastTakesAboutTwoAndAHalfSeconds) {
  Pet& pet = Make(Pet::PetType::Dog);
  pet.MoveTo(Pet::PetPos::NE);
  // One long frame does the work of many: arrival has to fall between 2.4 s and 2.6 s.
  scene.Frame(2.4f);
  EXPECT_FALSE(At(pet, Pet::PetPos::NE));
  scene.Frame(0.2f);
  EXPECT_TRUE(At(pet, Pet::PetPos::NE));
}

TEST_F(Pets, TheTimeMachineWalksToTheNorthEastVanishesAndComesBackMirrored) {
  Pet& pet = Make(Pet::PetType::MiniTM);
  // The order of the states matters here: it walks off, stays hidden during anim2, and is back to
  // normal at the south-east spot, with bHasTimeTraveled set.
  ASSERT_TRUE(RunUntil([&] { return pet.Walking(); }, 10));
  EXPECT_EQ(pet.pCurrentPos, Pet::PetPos::NE) << "until it has vanished once it keeps to the cycle";
  ASSERT_TRUE(RunUntil([&] { return pet.animState == Pet::AnimState::anim2; }, 10));
  EXPECT_EQ(pet.Shown(), nullptr) << "gone";
  pet.OnClick();
  EXPECT_EQ(pet.animState, Pet::AnimState::anim2) << "a tap meanwhile changes nothing";
  ASSERT_TRUE(RunUntil([&] { return pet.animState == Pet::AnimState::normal; }, 10));
  EXPECT_TRUE(At(pet, Pet::PetPos::SE));
  EXPECT_TRUE(pet.mirrored());
  EXPECT_TRUE(pet.bHasTimeTraveled);
}

TEST_F(Pets, TheSantaChildIsNeverMirroredAndTheBabyDragonSitsBriefly) {
  Pet& yoda = Make(Pet::PetType::Yoda);
  for (int step = 0; step < 20; ++step) {
    yoda.DoNext();
    // Whether it came to rest is not asked, since the check on mirroring has to hold in either
    // case.
    RunUntil([&] { return Resting(yoda); }, 10);
    EXPECT_FALSE(yoda.mirrored());
  }
  // Sitting is a matter of chance, so seeds are tried until one dragon sits. Running out of seeds
  // is a failure, otherwise the test could pass without having checked anything.
  for (uint64_t seed = 1; seed < 30; ++seed) {
    Pet& dragon = Make(Pet::PetType::BabyDragon, seed);
    dragon.DoNext();
    RunUntil([&] { return Resting(dragon); }, 10);
    if (dragon.Shown() == &dragon.SitSouth) {
      // The timer minus the present time is the rest still to come, about 3.67 s. The tolerance of
      // 0.1 s covers the frames of 1/30 s in which the rest began.
      EXPECT_NEAR(dragon.fTimer - scene.time(), 11.0 / 3, 0.1);
      return;
    }
    dragon.node().Destroy();
  }
  ADD_FAILURE() << "the dragon never sat";
}

TEST_F(Pets, APoseWithoutArtShowsTheStandingPoseAndAKindWithoutArtStillLives) {
  Pet& penguin = Make(Pet::PetType::Pengy);
  Sprite* idle = penguin.IdleSouth.sprite.get();
  // The same pet is seeded and initialised again until it starts out sitting.
  for (uint64_t seed = 1; seed < 30 && penguin.Shown() != &penguin.SitSouth; ++seed) {
    penguin.Seed(seed);
    penguin.Init();
  }
  // Shown keeps naming the sitting pose although the standing sprite is drawn in its place, so the
  // pet's behaviour does not depend on the art.
  ASSERT_EQ(penguin.Shown(), &penguin.SitSouth);
  EXPECT_TRUE(idle->node().shown_self()) << "sat, it is drawn standing";
  EXPECT_EQ(idle->sprite_name(), "Pengy_Idle00");

  Pet& ghost = Make(Pet::PetType::Zero);
  EXPECT_TRUE(std::any_of(journal.warnings.begin(), journal.warnings.end(), [](const std::string& line) {
    return line.find("PetWalkV2 Sprite is NULL Zero") != line.npos;
  }));
  // Having no sprites does not stop the timers or the movement: it still leaves its first spot and
  // rests at another.
  ASSERT_TRUE(RunUntil([&] { return ghost.Walking(); }, 20));
  ASSERT_TRUE(RunUntil([&] { return Resting(ghost); }, 10));
  EXPECT_FALSE(At(ghost, Pet::PetPos::SE));
}

TEST_F(Pets, TheOlderPetRenamesTheDogTemplateToItsKindAndDrawsAboveIt) {
  Node& node = scene.root().AddChild("OldCat");
  PetWalk& pet = node.Add<PetWalk>();
  pet.petType = Pet::PetType::Cat;
  // Builds one pose as a child node with a sprite and its animation. The renderer that comes back
  // only points at them; the node holds them.
  auto pose = [&node](const char* name, const char* prefix) {
    Node& child = node.AddChild(name);
    Sprite& sprite = child.Add<Sprite>("pets", "");
    sprite.SetDepth(5);
    auto& animation = child.Add<CustomSpriteAnimationV2>();
    animation.AtlasType = AtlasType::Pets;
    animation.namePrefix = prefix;
    animation.mSprite = &sprite;
    return Pet::Renderer{&sprite, &animation};
  };
  pet.IdleSouth = pose("Idle", "Dog_Idle");
  pet.WalkSouth = pose("WalkSouth", "Cat_WalkSouth");
  scene.Frame(0.01f);
  pet.Init();
  // Init swaps the kind in the prefix, Dog_Idle to Cat_Idle, and raises the depth by one, from 5
  // to 6. petType has to be set before that call.
  EXPECT_EQ(pet.IdleSouth.animation->namePrefix, "Cat_Idle");
  EXPECT_EQ(pet.IdleSouth.sprite->depth(), 6);
  pet.MoveTo(Pet::PetPos::NE);
  scene.Frame(0.01f);
  // On the way to the north-east either walking pose is accepted: the southern one with the cat's
  // frames, or the northern one, which was given no art here.
  EXPECT_TRUE(pet.WalkSouth.sprite->sprite_name().starts_with("Cat_WalkSouth") || pet.Shown() == &pet.WalkNorth);
}

}  // namespace
}  // namespace gh

#include <gtest/gtest.h>

#include "engine/ui/sprite.h"
#include "presentation/animation/custom_frame_animation.h"
#include "presentation/animation/custom_frame_animation_v2.h"
#include "presentation/animation/custom_sprite_animation_v2.h"
#include "presentation/atlas_manager.h"
#include "presentation/presentation_fixture.h"

namespace gh {
namespace {

class FrameAnimationTest : public test::PresentationScene {
 protected:
  FrameAnimationTest() {
    WriteAtlas("room_items", {"Fan00", "Fan01", "Fan02", "Fan03", "Lamp00", "Lamp01", "Other"});
    AddServices();
    scene.StartUp();
  }

  // A V2 animation on a sprite of its own, with frames Fan00.. of the given times; started after one frame.
  CustomFrameAnimationV2& Animation(std::initializer_list<float> times, bool loop = true) {
    Node& node = scene.root().AddChild("Item");
    sprite = &node.Add<Sprite>("room_items", "");
    CustomFrameAnimationV2& animation = node.Add<CustomFrameAnimationV2>();
    int i = 0;
    for (float time : times) animation.AddNewFrame("Fan0" + std::to_string(i++), time);
    animation.loop = loop;
    return animation;
  }
  // What the widget shows after each of these game frames.
  std::vector<std::string> Shown(int frames, float step) {
    std::vector<std::string> names;
    for (int i = 0; i < frames; ++i) {
      scene.Frame(step);
      names.push_back(sprite->sprite_name());
    }
    return names;
  }
  Sprite* sprite = nullptr;
};

TEST_F(FrameAnimationTest, FramesPassOneAGameFrameAndCarryTheirLag) {
  auto& animation = Animation({0.1f, 0.1f, 0.1f, 0.1f});
  // Game frames of 0.25 s: one frame each (the first game frame already passes frame 0), the lag growing by 0.15 s.
  EXPECT_EQ(Shown(4, 0.25f), (std::vector<std::string>{"Fan01", "Fan02", "Fan03", "Fan00"}));
  EXPECT_NEAR(animation.mDelta, 4 * 0.15f, 1e-5f);

  // A single frame never moves and never ends.
  auto& single = Animation({0.1f});
  int ends = 0;
  single.OnDonePlaying.Subscribe(single, [&ends](CustomFrameAnimationV2&) { ++ends; });
  EXPECT_EQ(Shown(5, 0.25f), std::vector<std::string>(5, "Fan00"));
  EXPECT_EQ(ends, 0);

  // A frame of no length lasts exactly one game frame, and its timer starts again at 0.
  auto& instant = Animation({0, 1});
  EXPECT_EQ(Shown(1, 0.01f), std::vector<std::string>{"Fan01"});
  EXPECT_EQ(instant.mDelta, 0);
  EXPECT_EQ(Shown(1, 0.01f), std::vector<std::string>{"Fan01"});
}

TEST_F(FrameAnimationTest, AnAnimationThatEndsMayHideItsNodeUnlessAListenerRestartsIt) {
  auto& once = Animation({0.1f, 0.1f, 0.1f}, false);
  once.disableOnDonePlaying = true;
  Shown(4, 0.11f);
  EXPECT_FALSE(once.node().shown_self());
  EXPECT_EQ(sprite->sprite_name(), "Fan02");
  EXPECT_FALSE(once.isPlaying());
  EXPECT_EQ(once.mIndex, 0);

  auto& kept = Animation({0.1f, 0.1f, 0.1f}, false);
  kept.disableOnDonePlaying = true;
  kept.OnDonePlaying.Subscribe(kept, [](CustomFrameAnimationV2& a) { a.Reset(); });
  Shown(8, 0.11f);
  EXPECT_TRUE(kept.node().shown_self());
  EXPECT_TRUE(kept.isPlaying());
}

TEST_F(FrameAnimationTest, TheLoopPausesOnItsIdleFrame) {
  struct Case {
    int idleFrame;
    const char* duringPause;
  };
  for (Case c : {Case{1, "Fan01"}, Case{-1, "Fan00"}, Case{7, "Fan00"}}) {
    auto& animation = Animation({0.5f, 0.5f, 0.5f});
    animation.loopDelay = 2;
    animation.idleFrame = c.idleFrame;
    std::vector<std::string> shown = Shown(20, 0.26f);  // ends in the 6th game frame
    EXPECT_EQ(shown[5], c.duringPause);
    EXPECT_FALSE(animation.isPlaying()) << c.idleFrame;
    // The pause sprite stays through frame 0's time after the restart; play goes on with frame 1.
    EXPECT_EQ(shown[13], c.duringPause);
    EXPECT_EQ(shown[15], "Fan01");
  }
}

TEST_F(FrameAnimationTest, BrokenListsAndNamesDoNothing) {
  auto& empty = Animation({});
  empty.Reset();
  empty.SetSpriteFrame(3);
  EXPECT_EQ(empty.GetCurrentSpriteName(), "");
  auto& late = Animation({0.1f, 0.1f});
  late.startFrame = 5;
  late.Reset();
  Shown(3, 0.2f);
  late.FrameStringReplace("", "x");
  EXPECT_EQ(late.Frames[0].spriteName, "Fan00");
  sprite->SetSprite("");
  late.FrameStringReplace("Fan", "Lamp");  // the widget shows nothing: the frames still change
  EXPECT_EQ(late.Frames[1].spriteName, "Lamp01");
  EXPECT_EQ(sprite->sprite_name(), "");

  // A name the atlas lacks says which atlas, and shows nothing.
  EXPECT_EQ(atlases->GetSprite(AtlasType::Avatar, "CharHat99"), nullptr);
  ASSERT_FALSE(journal.warnings.empty());
  EXPECT_NE(journal.warnings.back().find("[AtlasManager] Failed to find sprite: Avatar - CharHat99"),
            std::string::npos);
  EXPECT_EQ(atlases->GetSprite(AtlasType::RoomItems, ""), nullptr);
}

TEST_F(FrameAnimationTest, TheWidgetAtlasVariantRenamesAndSizesItsWidget) {
  Node& node = scene.root().AddChild("Drone");
  Sprite& widget = node.Add<Sprite>("room_items", "Fan00");
  widget.SetSize({3, 3});
  auto& animation = node.Add<CustomFrameAnimation>();
  animation.AddNewFrame("Fan00", 0.1f);
  animation.AddNewFrame("Fan01", 0.1f);
  scene.Frame(0.05f);
  EXPECT_EQ(widget.size(), (Vec2{10, 10}));
  animation.FrameStringReplace("Fan", "Lamp");
  EXPECT_EQ(widget.sprite_name(), "Lamp00");
  EXPECT_EQ(animation.Frames[1].spriteName, "Lamp01");
}

TEST_F(FrameAnimationTest, APrefixAnimationPlaysItsListInNameOrder) {
  Node& node = scene.root().AddChild("Loop");
  sprite = &node.Add<Sprite>("room_items", "");
  auto& animation = node.Add<CustomSpriteAnimationV2>();
  animation.framesPerSecond = 10;
  animation.namePrefix = "Fan";
  EXPECT_EQ(Shown(4, 0.11f), (std::vector<std::string>{"Fan01", "Fan02", "Fan03", "Fan00"}));
  // A new prefix waits for the list to be rebuilt.
  animation.namePrefix = "Lamp";
  animation.Reset();
  EXPECT_EQ(sprite->sprite_name(), "Fan00");
  animation.RebuildSpriteList();
  animation.Reset();
  EXPECT_EQ(sprite->sprite_name(), "Lamp00");
  animation.framesPerSecond = 0;
  EXPECT_EQ(Shown(3, 0.5f), std::vector<std::string>(3, "Lamp00"));
  animation.namePrefix = "";
  animation.framesPerSecond = 10;
  animation.RebuildSpriteList();
  EXPECT_EQ(animation.frames(), 7);
  EXPECT_EQ(animation.mSprites.back()->name, "Other");
}

}  // namespace
}  // namespace gh

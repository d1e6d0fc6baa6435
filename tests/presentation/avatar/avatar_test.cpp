/*
 * Tests the player's character: its style and colour numbers, the sprites they put on each rig,
 * and what is saved and loaded. Each test builds a character with Make, which starts the scene, so
 * saved settings that it should load must be written before that call. Press then stands in for a
 * tap on a customizer control, and Shown or the character's own fields tell what came of it. Two
 * rigs, one idle and one typing fast, wear the same look, so a change has to reach both. Some
 * tests write a field directly, which draws nothing until a later call applies it.
 */
#include "presentation/avatar/avatar.h"

#include <gtest/gtest.h>

#include "engine/ui/sprite.h"
#include "engine/ui/text_input.h"
#include "presentation/animation/custom_frame_animation_v2.h"
#include "presentation/presentation_fixture.h"
#include "presentation/sound_manager.h"

namespace gh {
namespace {

// Both genders get drawings for styles 1 to 13, more than the character accepts: a woman's stored
// style 10 falls back to 1 although its sprite is here. Such limits therefore come from the
// character's own rules and not from a gap in the atlas.
std::vector<std::string> AvatarSprites() {
  std::vector<std::string> names{"CharMaleBody", "CharFemaleBody", "CharMaleHandsIdle00", "CharFemaleHandsIdle00"};
  for (const char* gender : {"Male", "Female"}) {
    for (int n = 1; n <= 13; ++n) {
      names.push_back(std::string("Char") + gender + "Hair" + std::to_string(n));
      names.push_back(std::string("Char") + gender + "Hair" + std::to_string(n) + "Fast");
      names.push_back(std::string("Char") + gender + "Shirt" + std::to_string(n));
    }
  }
  names.push_back("CharFemaleHair8-Extra");
  for (int n = 1; n <= 6; ++n) names.push_back("CharMaleFacialHair" + std::to_string(n));
  // Hats, masks and glasses carry two digits, so 5 becomes "05" and 12 stays "12", while hair and
  // shirts use the bare number.
  auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  for (int n = 1; n <= 27; ++n) names.push_back("CharHat" + two(n));
  for (int n = 1; n <= 15; ++n) names.push_back("CharMask" + two(n));
  for (int n = 1; n <= 12; ++n) names.push_back("CharGlasses" + two(n));
  return names;
}

// The scene is not started in the constructor. Make does that, which leaves a test room to save
// settings first.
class AvatarTest : public test::PresentationScene {
 protected:
  AvatarTest() {
    WriteAtlas("avatar", AvatarSprites());
    AddServices();
    SoundManager::AddTo(scene.root());
  }

  Sprite* Part(Node& rig, const char* name, const char* sprite) {
    Sprite& part = rig.AddChild(name).Add<Sprite>("avatar", sprite);
    return &part;
  }
  // The character with an idle and a fast drawing, started as the scene starts.
  template <class Kind = Avatar>
  Kind& Make() {
    Node& node = scene.root().AddChild("Character");
    Kind& avatar = node.Add<Kind>();
    // The list sizes set the valid colour numbers: skin 0 to 10, hair 0 to 18, shirt 0 to 45. The
    // tests for out-of-range values and for stepping past the last shirt colour depend on them.
    avatar.ColorsSkin.assign(11, kWhite);
    avatar.ColorsHair.assign(19, kWhite);
    avatar.ColorsShirt.assign(46, kWhite);
    // Skin 1 and hair 4 are a new character's colours. Everything else is white, so a tint seen on
    // a sprite proves that the right entry was applied.
    avatar.ColorsSkin[1] = Color::Rgb(0xf7c29a);
    avatar.ColorsHair[4] = Color::Rgb(0x7a4c3b);
    // The order matters: Idle becomes group 0 and Fast group 1, the index that Shown takes.
    for (const char* rigName : {"Idle", "Fast"}) {
      Node& rig = node.AddChild(rigName);
      const bool fast = rigName == std::string("Fast");
      Avatar::AvatarGroup group{.Hair = Part(rig, "Hair", fast ? "CharMaleHair1Fast" : "CharMaleHair1"),
                                .Hands = Part(rig, "Hands", "CharMaleHandsIdle00"),
                                .Body = Part(rig, "Body", "CharMaleBody"),
                                .Shirt = Part(rig, "Shirt", "CharMaleShirt1"),
                                .FacialHair = Part(rig, "FacialHair", ""),
                                .Hat = Part(rig, "Hat", ""),
                                .Glasses = Part(rig, "Glasses", ""),
                                .HairExtra = Part(rig, "HairExtra", ""),
                                .Mask = Part(rig, "Mask", "")};
      auto& hands = group.Hands->node().Add<CustomFrameAnimationV2>();
      hands.AtlasType = AtlasType::Avatar;
      // The second frame is there so that a test can see a gender change rename the whole
      // animation and not just the frame on show.
      hands.AddNewFrame("CharMaleHandsIdle00", 1);
      hands.AddNewFrame("CharMaleHandsIdle01", 1);
      avatar.Avatars.push_back(group);
      (fast ? avatar._CharTypeFast : avatar._CharIdle) = &rig;
      if (fast) avatar._sprHairFast = group.Hair;
    }
    avatar._LabelCharName = &node.AddChild("Name").Add<TextInput>();
    scene.StartUp();
    // A frame of zero length lets first-frame work run without moving any animation on.
    scene.Frame(0);
    return avatar;
  }
  // Avatar_Adjust is told which control was pressed by the name of the node it receives, so a bare
  // node with that name is enough.
  void Press(Avatar& avatar, const char* control) {
    Node& node = scene.root().AddChild(control);
    avatar.Avatar_Adjust(node);
  }
  // The member pointer picks the part, so one helper reads any sprite of either rig. The
  // parentheses are needed because -> binds tighter than .*.
  std::string Shown(Avatar& avatar, Handle<Sprite> Avatar::AvatarGroup::*part, size_t group = 0) {
    return (avatar.Avatars[group].*part)->sprite_name();
  }
};

TEST_F(AvatarTest, ANewPlayerIsTheDefaultManAndTheGenderControlPutsDefaultsBack) {
  Avatar& a = Make();
  EXPECT_EQ(a.CharName, "Player");
  EXPECT_EQ(a.Gender, AvatarGender::male);
  EXPECT_EQ(Shown(a, &Avatar::AvatarGroup::Hair), "CharMaleHair1");
  EXPECT_EQ(Shown(a, &Avatar::AvatarGroup::Hair, 1), "CharMaleHair1Fast");
  EXPECT_EQ(Shown(a, &Avatar::AvatarGroup::Shirt), "CharMaleShirt1");
  for (auto part : {&Avatar::AvatarGroup::Hat, &Avatar::AvatarGroup::Glasses, &Avatar::AvatarGroup::Mask,
                    &Avatar::AvatarGroup::FacialHair})
    EXPECT_EQ(Shown(a, part), "");
  EXPECT_EQ((std::vector<int>{a._SkinColor, a._HairColor, a._ShirtColor, a._FacialHairColor}),
            (std::vector<int>{1, 4, 42, 4}));
  EXPECT_EQ(a.Avatars[0].Body->colour(), Color::Rgb(0xf7c29a));
  EXPECT_EQ(a.Avatars[0].Hair->colour(), Color::Rgb(0x7a4c3b));

  // These writes only set the fields. The Gender press below must overwrite some of them with
  // defaults, keep the others, and redraw the parts.
  a._GlassesType = 5, a._FacialHairColor = 9, a._HairType = 3, a._ShirtType = 4, a._SkinColor = 6,
  a._FacialHairType = 2;
  Press(a, "Gender");
  EXPECT_EQ(a.Gender, AvatarGender::female);
  // The default shirt colour depends on the gender: 44 for a woman, 42 for a man.
  EXPECT_EQ(a._ShirtColor, 44);
  EXPECT_EQ(Shown(a, &Avatar::AvatarGroup::Body), "CharFemaleBody");
  EXPECT_EQ(a.Avatars[0].Hands->node().Get<CustomFrameAnimationV2>()->Frames[1].spriteName, "CharFemaleHandsIdle01");
  Press(a, "Gender");
  EXPECT_EQ((std::vector<int>{a._HairType, a._HairColor, a._SkinColor, a._ShirtType, a._ShirtColor, a._FacialHairType}),
            (std::vector<int>{1, 4, 1, 1, 42, 0}));
  // Glasses and facial hair colour survive both gender changes. Facial hair colour keeps 9 even
  // though a new character has 4.
  EXPECT_EQ(a._GlassesType, 5);
  EXPECT_EQ(a._FacialHairColor, 9);
  EXPECT_EQ(Shown(a, &Avatar::AvatarGroup::Glasses), "CharGlasses05");
}

// The match has to respect case: "Female" contains "male", so a replacement blind to case would
// turn CharFemaleHair3 into CharFeFemaleHair3.
TEST_F(AvatarTest, ReapplyingTheGenderNeverChangesAName) {
  EXPECT_EQ(Avatar::GenderName("CharFemaleHair3", "Female"), "CharFemaleHair3");
  EXPECT_EQ(Avatar::GenderName("CharMaleHair3", "Female"), "CharFemaleHair3");
  EXPECT_EQ(Avatar::GenderName("CharFemaleHandsIdle00", "Male"), "CharMaleHandsIdle00");
  EXPECT_EQ(Avatar::GenderName("CharMaleBody", "Male"), "CharMaleBody");
}

TEST_F(AvatarTest, HatsMasksAndGlassesKeepTheirRules) {
  Avatar& a = Make();
  a._MaskType = 3;
  a.SetTypeFrames(AvatarItemType::Mask);
  Press(a, "HatRight");
  EXPECT_EQ(a._HatType, 1);
  EXPECT_EQ(a._MaskType, 0);
  // Putting on a hat moves the hair to one of the styles that fit under it. Any of the four is
  // accepted here, and the next line sets 2 to give the stepping below a fixed start.
  EXPECT_TRUE(a._HairType == 2 || a._HairType == 6 || a._HairType == 7 || a._HairType == 8) << a._HairType;
  a._HairType = 2;
  std::vector<int> styles;
  for (int i = 0; i < 4; ++i) Press(a, "HairRight"), styles.push_back(a._HairType);
  // Under a hat the hair control skips the styles that don't fit, so it runs 2, 6, 7, 8 and back
  // to 2, and to the left it goes from 2 to 8.
  EXPECT_EQ(styles, (std::vector<int>{6, 7, 8, 2}));
  Press(a, "HairLeft");
  EXPECT_EQ(a._HairType, 8);

  Press(a, "GlassesRight");
  Press(a, "MaskRight");
  // A mask takes off both hat and glasses, and putting on glasses or a hat takes off the mask.
  EXPECT_EQ((std::vector<int>{a._MaskType, a._HatType, a._GlassesType}), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(Shown(a, &Avatar::AvatarGroup::Mask), "CharMask01");
  EXPECT_EQ(Shown(a, &Avatar::AvatarGroup::Hat), "");
  Press(a, "GlassesLeft");  // wraps round to the last pair
  EXPECT_EQ(a._GlassesType, 12);
  EXPECT_EQ(a._MaskType, 0);
}

TEST_F(AvatarTest, ShirtsWithoutColourAndBaldHeadsTakeTheirOwnColours) {
  Avatar& a = Make();
  a._ShirtColor = 20;
  for (int i = 0; i < 6; ++i) Press(a, "ShirtRight");
  EXPECT_EQ(a._ShirtType, 7);
  // Shirt 7 has no colour of its own choosing and takes the last entry, 45. The player's 20 is
  // remembered meanwhile.
  EXPECT_EQ(a._ShirtColor, 45);
  Press(a, "ShirtDown");  // the colour of a shirt without colour still steps
  EXPECT_EQ(a._ShirtColor, 0);
  Press(a, "ShirtLeft");
  // Back on shirt 6 the remembered 20 returns, not the 0 that was stepped to while shirt 7 was on.
  EXPECT_EQ(a._ShirtColor, 20);
  for (int i = 0; i < 7; ++i) Press(a, "ShirtRight");  // 13, then round to 1
  Press(a, "ShirtRight");
  EXPECT_EQ(a._ShirtType, 1);
  EXPECT_EQ(a._ShirtColor, 20);

  for (int i = 0; i < 5; ++i) Press(a, "HairRight");
  ASSERT_EQ(a._HairType, 6);
  EXPECT_TRUE(a.isBald);
  Press(a, "HairUp");
  // On a bald head the hair colour control leaves the number at 4, and the hair sprite is tinted
  // with the body's colour instead.
  EXPECT_EQ(a._HairColor, 4);
  EXPECT_EQ(a.Avatars[0].Hair->colour(), a.ColorBody);
}

TEST_F(AvatarTest, TheFastRigAndTheBraidUseTheirOwnSprites) {
  Avatar& a = Make();
  Press(a, "HairRight");
  Press(a, "HairRight");
  EXPECT_EQ(Shown(a, &Avatar::AvatarGroup::Hair, 1), "CharMaleHair3Fast");
  // The fast rig's hair is also moved to suit the style: style 3 of a man sits at height 8, style
  // 8 of a woman at 12.
  EXPECT_EQ(a._sprHairFast->node().position(), (Vec2{-12, 8}));
  Press(a, "Gender");
  // The gender change put the hair back to style 1, so seven presses reach 8, the style with the
  // braid.
  for (int i = 0; i < 7; ++i) Press(a, "HairRight");
  ASSERT_EQ(a._HairType, 8);
  EXPECT_EQ(Shown(a, &Avatar::AvatarGroup::HairExtra), "CharFemaleHair8-Extra");
  EXPECT_EQ(a._sprHairFast->node().position(), (Vec2{-12, 12}));
  Press(a, "HairRight");
  EXPECT_EQ(Shown(a, &Avatar::AvatarGroup::HairExtra), "");
}

TEST_F(AvatarTest, AStoredLookOutOfRangeLoadsAsTheNewCharacters) {
  struct Case {
    SaveKeys key;
    int stored;
    int Avatar::*field;
    int expected;
  };
  for (const Case& c :
       {Case{SaveKeys::charSkinColor, 11, &Avatar::_SkinColor, 1},
        Case{SaveKeys::charHairColor, -1, &Avatar::_HairColor, 4},
        Case{SaveKeys::charShirtColor, 46, &Avatar::_ShirtColor, 42},
        Case{SaveKeys::charHairType, 12, &Avatar::_HairType, 1},
        Case{SaveKeys::charShirtType, 0, &Avatar::_ShirtType, 1}, Case{SaveKeys::charHatType, 28, &Avatar::_HatType, 0},
        Case{SaveKeys::charMaskType, 16, &Avatar::_MaskType, 0},
        Case{SaveKeys::charGlassesType, 13, &Avatar::_GlassesType, 0},
        Case{SaveKeys::charFacialHairType, 7, &Avatar::_FacialHairType, 0},
        Case{SaveKeys::charHatType, 27, &Avatar::_HatType, 27}})
    MySettings::Save(c.key, c.stored);
  // A gender number that stands for neither gender loads as male, while 1 is female.
  MySettings::Save(SaveKeys::charGender, 5);
  Avatar& a = Make();
  EXPECT_EQ(a.Gender, AvatarGender::male);
  EXPECT_EQ((std::vector<int>{a._SkinColor, a._HairColor, a._ShirtColor, a._ShirtType, a._MaskType, a._GlassesType,
                              a._FacialHairType, a._HatType}),
            (std::vector<int>{1, 4, 42, 1, 0, 0, 0, 27}));
  EXPECT_TRUE(a._HairType == 2 || a._HairType == 6 || a._HairType == 7 || a._HairType == 8);  // under hat 27

  // A female style number that only men have.
  MySettings::Save(SaveKeys::charGender, 1);
  MySettings::Save(SaveKeys::charHairType, 10);
  // The hat has to go first, since under one the hair would be limited to the hat styles and the
  // fallback to 1 could not be seen.
  MySettings::Save(SaveKeys::charHatType, 0);
  a.ReloadAvatar();
  EXPECT_EQ(a._HairType, 1);
  EXPECT_EQ(Shown(a, &Avatar::AvatarGroup::Hair), "CharFemaleHair1");
}

TEST_F(AvatarTest, TheNameTakesLettersDigitsSingleSpacesAndOneApostrophe) {
  Avatar& a = Make();
  struct Case {
    const char* text;
    char typed;
    bool accepted;
  };
  for (const Case& c : {Case{"", 'a', true}, Case{"a", ' ', true}, Case{"a ", 'b', true}, Case{"a ", ' ', false},
                        Case{"", ' ', false}, Case{"a'", ' ', false}, Case{"Bo", '\'', true}, Case{"O'Ne", '\'', false},
                        Case{"a ", '\'', false}, Case{"Al", '-', false}, Case{"Al", '!', false}, Case{"Al", '7', true}})
    EXPECT_EQ(a.OnValidateName(c.text, static_cast<int>(std::string_view(c.text).size()), c.typed) != 0, c.accepted)
        << '"' << c.text << "\" + '" << c.typed << "'";
  EXPECT_EQ(Avatar::GetNonNumericData("R2-D2 & co!"), "R2D2co");
}

TEST_F(AvatarTest, TheFirstGenerationDrawsEmptyVariantsByNameWearsExtraHairAndHasElevenMasks) {
  AvatarV1& a = Make<AvatarV1>();
  EXPECT_EQ(AvatarV1::InstanceIfAny(), &a);
  EXPECT_EQ(Shown(a, &Avatar::AvatarGroup::Hat), "CharHat00") << "variant 0 keeps its built name";
  // Neither this name nor CharHat00 is in AvatarSprites, so these checks read the name the widget
  // was given, not a drawing that was found.
  EXPECT_EQ(Shown(a, &Avatar::AvatarGroup::HairExtra), "CharMaleHair1-Extra");
  Press(a, "MaskLeft");
  EXPECT_EQ(a._MaskType, 11);
  Press(a, "MaskRight");
  // From 11 the first press wraps to 0, no mask, and the second reaches 1.
  Press(a, "MaskRight");
  EXPECT_EQ(a._MaskType, 1);

  Node& gender = scene.root().AddChild("Gender");
  // Press makes a node without a sprite, so this control is built by hand to show whether its icon
  // changes.
  Sprite& icon = gender.Add<Sprite>("avatar", "Avatar-GenderM");
  a.Avatar_Adjust(gender);
  EXPECT_EQ(a.Gender, AvatarGender::female);
  EXPECT_EQ(icon.sprite_name(), "Avatar-GenderM") << "its gender control keeps its icon";

  // The current character beside it clears an empty variant and has fifteen masks.
  Avatar& current = Make();
  EXPECT_EQ(Shown(current, &Avatar::AvatarGroup::Hat), "");
  EXPECT_EQ(Shown(current, &Avatar::AvatarGroup::HairExtra), "");
  Press(current, "MaskLeft");
  EXPECT_EQ(current._MaskType, 15);
}

TEST_F(AvatarTest, SavingTrimsTheNameAndStoresTheLook) {
  Avatar& a = Make();
  a._LabelCharName->SetValue("  Ada \t");
  Press(a, "MaskRight");
  a.SaveChanges();
  EXPECT_EQ(a.CharName, "Ada");
  EXPECT_EQ(MySettings::Load(SaveKeys::charName, ""), "Ada");
  EXPECT_EQ(MySettings::Load(SaveKeys::charMaskType, 0), 1);
  // A name that is blank after trimming is saved as the default one.
  a._LabelCharName->SetValue("   ");
  a.SaveChanges();
  EXPECT_EQ(MySettings::Load(SaveKeys::charName, ""), "Player");

  // Cancel brings the saved look back.
  Press(a, "MaskRight");
  a.Click_Cancel();
  EXPECT_EQ(a._MaskType, 1);
  EXPECT_FALSE(a.isCustomizerOpen);
}

TEST_F(AvatarTest, OneRigShowsAtATimeAndItsSoundStartsOnlyOnAChange) {
  Avatar& a = Make();
  EXPECT_TRUE(a._CharIdle->shown_self());
  EXPECT_FALSE(a._CharTypeFast->shown_self());
  // Empties the record of played sounds, so that only those of the speed changes below are
  // counted.
  audio->TakePlayed();
  a.CharacterTypingSetSpeed(CharacterTypingSpeed::fast);
  a.CharacterTypingSetSpeed(CharacterTypingSpeed::fast);
  EXPECT_EQ(audio->TakePlayed(), std::vector<std::string>{"TypingFast"});
  EXPECT_FALSE(a._CharIdle->shown_self());
  EXPECT_TRUE(a._CharTypeFast->shown_self());
  EXPECT_EQ(Avatar::CurrentTypingSpeed(), CharacterTypingSpeed::fast);
  a.CharacterTypingSetSpeed(CharacterTypingSpeed::none);
  EXPECT_FALSE(a._CharTypeFast->shown_self());
  EXPECT_FALSE(a._CharIdle->shown_self());
}

}  // namespace
}  // namespace gh

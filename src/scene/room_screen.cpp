#include "scene/room_screen.h"

#include "engine/ui/panel.h"

#include "core/game_era.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "economy/room/room_item_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "presentation/animation/custom_frame_animation_v2.h"
#include "presentation/avatar/avatar.h"
#include "presentation/sound_manager.h"

namespace gh {

namespace {

constexpr float kUnit = RoomItemBuilder::kRoomUnit;
// Every part of the character stands at the centre of its head, which sits above the chair.
constexpr Vec2 kHead{-10.5f, 24};

// The tints of the character's white parts, in the order of the stored indices.
const std::vector<Color>& SkinTones() {
  static const std::vector<Color> tones = [] {
    std::vector<Color> list;
    for (uint32_t rgb : {0xffe1ccu, 0xf7c29au, 0xe3a677u, 0xc68356u, 0x955c3du, 0x6a3f2cu, 0x9fe08au, 0x8fc3ffu,
                         0xc5a3ffu, 0xb9c4b0u, 0xffd45eu})
      list.push_back(Color::Rgb(rgb));
    return list;
  }();
  return tones;
}

const std::vector<Color>& HairColours() {
  static const std::vector<Color> colours = [] {
    std::vector<Color> list;
    for (uint32_t rgb :
         {0x3d3544u, 0x5c3b2eu, 0xf2cf74u, 0xd0683au, 0x7a4c3bu, 0xe8434fu, 0xff9436u, 0xffe45cu, 0xa3e048u, 0x62dcaau,
          0x2bb7b9u, 0x66bfffu, 0x4a66e6u, 0x9157e8u, 0xcba4ffu, 0xff98d2u, 0xe345b0u, 0xcdd1dcu, 0xf7f4eeu})
      list.push_back(Color::Rgb(rgb));
    return list;
  }();
  return colours;
}

const std::vector<Color>& ShirtColours() {
  static const std::vector<Color> colours = [] {
    std::vector<Color> list;
    for (uint32_t rgb :
         {0xe8434fu, 0xff7a6bu, 0xffa3a3u, 0xb23a3au, 0xff5a36u, 0xff8a2bu, 0xffbf86u, 0xc4622du, 0xe0b43au, 0xffe45cu,
          0xfff0a6u, 0x8f9a3cu, 0xa3e048u, 0x5bbf6au, 0x2f7d4au, 0x9ef0c4u, 0x2fb38au, 0x2bb7b9u, 0x7ee6e8u, 0x22707eu,
          0x66bfffu, 0x6f8fffu, 0x3f5fe0u, 0x2d3a7au, 0x4d6e9cu, 0xc9e8ffu, 0xc4a8ffu, 0x9157e8u, 0x6a3bb0u, 0xd16bf0u,
          0xe345b0u, 0xff98d2u, 0x8a3a6eu, 0x6e4436u, 0xc9a27au, 0xe8d3aeu, 0xa89a6au, 0x4a4552u, 0x6b7394u, 0x9aa4bau,
          0xdfe3ecu, 0x2e2940u, 0xffb238u, 0xfff3dcu, 0xa78bfau, 0xffffffu})
      list.push_back(Color::Rgb(rgb));
    return list;
  }();
  return colours;
}

Sprite& Part(Node& rig, const char* name, const std::string& sprite, int depth) {
  Sprite& part = rig.AddChild(name).Add<Sprite>("avatar", sprite);
  part.MakeNativeSize(true);
  part.SetDepth(depth);
  return part;
}

// A frame animation of the avatar atlas over the frames `<prefix>00` ... with their times.
void Animate(Sprite& part, const std::string& prefix, std::initializer_list<float> times) {
  auto& animation = part.node().Add<CustomFrameAnimationV2>();
  animation.AtlasType = AtlasType::Avatar;
  int i = 0;
  for (float time : times) animation.AddNewFrame(prefix + (i < 10 ? "0" : "") + std::to_string(i), time), ++i;
}

struct Rig {
  const char* name;
  AvatarDrawing drawing;
};

}  // namespace

void AddAvatarDrawing(Avatar& avatar, Node& rig, const AvatarDrawing& drawing, int depth) {
  // Depths follow the room's layers: the legs between the chair and the desk, the rest between the keyboard under
  // the hands and the computer in front of the character.
  Avatar::AvatarGroup group;
  if (drawing.legs) Part(rig, "Legs", "CharLegs00", depth - 9);
  group.Shirt = &Part(rig, "Shirt", "CharMaleShirt1", depth - 4);
  group.Hands = &Part(rig, "Hands", drawing.hands, depth - 4);
  group.Body = &Part(rig, "Body", "CharMaleBody", depth - 3);
  Part(rig, "Face", drawing.face, depth - 3);
  group.FacialHair = &Part(rig, "FacialHair", "", depth - 3);
  group.Mask = &Part(rig, "Mask", "", depth - 3);
  group.Glasses = &Part(rig, "Glasses", "", depth - 3);
  group.Hair = &Part(rig, "Hair", drawing.hair, depth - 3);
  group.HairExtra = &Part(rig, "HairExtra", "", depth - 3);
  group.Hat = &Part(rig, "Hat", "", depth - 3);
  avatar.Avatars.push_back(group);
}

Avatar& BuildRoomScreen(Node& playScreen) {
  Node& room = playScreen.AddChild("Room");
  room.SetSiblingIndex(0);
  // A panel of its own under everything: the top bar and the HUD lie over the room.
  room.Add<Panel>().SetDepth(0);
  // The Upgrades app builds the items in their slots under this node.
  room.AddChild("RoomItems");
  // The mining area is the room's own surface: the character and the pets lie over it, so their taps come first.
  if (PanelMain* main = playScreen.Get<PanelMain>(); main && main->_MiningArea) {
    main->_MiningArea->SetParent(room, true);
    main->_MiningArea->SetSiblingIndex(0);
  }

  Node& character = room.AddChild("Character");
  character.SetPosition(kHead * kUnit);
  Avatar& avatar = character.Add<Avatar>();
  avatar.roomUnit = kUnit;
  avatar.ColorsSkin = SkinTones();
  avatar.ColorsHair = HairColours();
  avatar.ColorsShirt = ShirtColours();

  constexpr int kCharacterLayer = -80;  // the desk's layer
  const Rig rigs[] = {{"CharIdle", {"CharMaleHandsIdle00", "CharFace00", "CharMaleHair1"}},
                      {"CharTypeNormal", {"CharMaleHandsType00", "CharFace00", "CharMaleHair1"}},
                      {"CharTypeFast", {"CharMaleHandsFast00", "CharFaceFast", "CharMaleHair1Fast"}}};
  Handle<Node>* targets[] = {&avatar._CharIdle, &avatar._CharTypeNormal, &avatar._CharTypeFast};
  for (size_t i = 0; i < std::size(rigs); ++i) {
    Node& rig = character.AddChild(rigs[i].name);
    *targets[i] = &rig;
    AddAvatarDrawing(avatar, rig, rigs[i].drawing, kCharacterLayer);
  }
  Avatar::AvatarGroup& idle = avatar.Avatars[0];
  Avatar::AvatarGroup& normal = avatar.Avatars[1];
  Avatar::AvatarGroup& fast = avatar.Avatars[2];
  Animate(*idle.Hands, "CharMaleHandsIdle", {2.2f, 0.25f});
  Animate(*avatar._CharIdle->Find("Face")->Get<Sprite>(), "CharFace", {3, 0.12f});
  Animate(*normal.Hands, "CharMaleHandsType", {0.12f, 0.12f, 0.12f, 0.12f});
  Animate(*fast.Hands, "CharMaleHandsFast", {0.06f, 0.06f, 0.06f});
  Animate(*avatar._CharTypeFast->Find("Legs")->Get<Sprite>(), "CharLegs", {0.15f, 0.15f});
  avatar._sprHairFast = fast.Hair;

  // Taps on the character mine; the area leaves the middle of the mining area free.
  Node& touch = character.AddChild("CharacterTouch");
  TouchArea& area = touch.Add<TouchArea>();
  area.SetSize({24 * kUnit, 34 * kUnit});
  touch.SetPosition(Vec2{-6, -6} * kUnit);
  area.SetDepth(2);
  area.Pressed.Subscribe(avatar, [&avatar](const PointerEvent& event) { avatar.OnPress(true, event.finger); });
  area.Released.Subscribe(avatar, [&avatar](const PointerEvent& event, bool) { avatar.OnPress(false, event.finger); });
  avatar._Collider = &area;

  if (SoundManager* sound = SoundManager::InstanceIfAny()) sound->SetCurrentRoom(1);
  return avatar;
}

}  // namespace gh

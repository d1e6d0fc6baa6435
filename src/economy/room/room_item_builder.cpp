#include "economy/room/room_item_builder.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "core/d.h"
#include "data/room_items/db_room_upgrades.h"
#include "engine/render/atlas_def.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "presentation/animation/custom_frame_animation_v2.h"
#include "presentation/animation/custom_sprite_animation_v2.h"
#include "presentation/atlas_manager.h"
#include "presentation/background/custom_bg_scroller_v2.h"

namespace gh {

namespace {

using Json = nlohmann::json;

float Number(const Json& object, const char* key, float fallback = 0) {
  auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

int Whole(const Json& object, const char* key, int fallback = 0) {
  return static_cast<int>(Number(object, key, static_cast<float>(fallback)));
}

bool Flag(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

std::string Text(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool MentionsKeyboard(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("keyboard") != std::string::npos;
}

void AddAnimation(Node& child, const Json& spec, AtlasType atlas) {
  if (Flag(spec, "simple")) {
    auto& animation = child.Add<CustomSpriteAnimationV2>();
    animation.AtlasType = atlas;
    animation.loop = Flag(spec, "loop");
    animation.loopDelay = Number(spec, "loopDelay");
    animation.idleFrame = Whole(spec, "idleFrame", -1);
    animation.namePrefix = Text(spec, "namePrefix");
    animation.framesPerSecond = Whole(spec, "framesPerSecond", 30);
    return;
  }
  auto& animation = child.Add<CustomFrameAnimationV2>();
  animation.AtlasType = atlas;
  animation.loop = Flag(spec, "loop");
  animation.loopDelay = Number(spec, "loopDelay");
  animation.idleFrame = Whole(spec, "idleFrame", -1);
  animation.startFrame = Whole(spec, "startFrame");
  animation.speedModifier = Number(spec, "speedModifier", 1);
  auto frames = spec.find("frames");
  if (frames == spec.end() || !frames->is_array()) return;
  int number = 0;
  for (const Json& frame : *frames)
    animation.Frames.push_back({.frameNum = Format("Frame {0:00}", ++number),
                                .spriteName = Text(frame, "name"),
                                .frameTime = Number(frame, "time")});
}

// A layout may name a drawing that the art has since animated: its first frame stands in until the layout animates it.
const SpriteDef* FindSprite(AtlasManager& atlases, AtlasType atlas, const std::string& name) {
  const SpriteDef* firstFrame = nullptr;
  for (const SpriteDef* sprite : atlases.GetSpritesByPrefix(atlas, name)) {
    if (sprite->name == name) return sprite;
    if (sprite->name == name + "00") firstFrame = sprite;
  }
  return firstFrame ? firstFrame : atlases.GetSprite(atlas, name);
}

}  // namespace

int RoomItemBuilder::DepthOffset(UpgradeSlot slot, std::string_view childName) {
  switch (slot) {
    case UpgradeSlot::Lamp:
      return -12;
    case UpgradeSlot::SideDesk:
      return -15;
    case UpgradeSlot::PetBed:
      return -16;
    case UpgradeSlot::Computer:
      return MentionsKeyboard(childName) ? -80 : -15;
    default:
      return -80;
  }
}

Node* RoomItemBuilder::Build(Node& roomItemsParent, const std::string& itemName, UpgradeSlot slot,
                             std::string_view data, Vec2* coinSpawn) {
  Json layout = Json::parse(data, nullptr, false);
  if (layout.is_discarded() || !layout.is_object() || !layout.contains("parent") || !layout["parent"].is_object()) {
    D::LogW("Could not decode json for item: {0}", itemName);
    return nullptr;
  }
  const Json& parent = layout["parent"];
  Node& primary = roomItemsParent.AddChild("RI_" + itemName);
  primary.SetPosition(Vec2{Number(parent, "xPos"), Number(parent, "yPos")} * kRoomUnit);
  if (slot == UpgradeSlot::Computer && coinSpawn) {
    *coinSpawn = kDefaultCoinSpawn;
    if (parent.contains("coinSpawnX") && parent.contains("coinSpawnY"))
      *coinSpawn = {Number(parent, "coinSpawnX"), Number(parent, "coinSpawnY")};
  }
  const AtlasType atlas = slot == UpgradeSlot::Room ? AtlasType::Backdrops : AtlasType::RoomItems;
  AtlasManager* atlases = AtlasManager::Instance();
  auto children = layout.find("children");
  if (children == layout.end() || !children->is_array()) return &primary;
  for (const Json& spec : *children) {
    if (!spec.is_object()) continue;
    const std::string name = Text(spec, "name");
    Node& child = primary.AddChild(name);
    child.SetPosition(Vec2{Number(spec, "xPos"), Number(spec, "yPos")} * kRoomUnit);
    Sprite& sprite = child.Add<Sprite>();
    sprite.SetDepth(Whole(spec, "depth") + DepthOffset(slot, name));
    sprite.flip_x = Flag(spec, "flipH");
    sprite.flip_y = Flag(spec, "flipV");
    sprite.MakeNativeSize(true);
    const std::string spriteName = Text(spec, "spritename");
    if (atlases && !spriteName.empty()) atlases->Show(sprite, atlas, FindSprite(*atlases, atlas, spriteName));
    if (spriteName.empty()) sprite.node().SetShown(false);
    if (auto animations = spec.find("animations"); animations != spec.end() && animations->is_array())
      for (const Json& animation : *animations)
        if (animation.is_object()) AddAnimation(child, animation, atlas);
    if (auto scripts = spec.find("scripts"); scripts != spec.end() && scripts->is_array())
      for (const Json& script : *scripts) {
        const std::string behaviour = Text(script, "name");
        if (behaviour == "CustomBGScroller" || behaviour == "CustomBGScrollerV2") {
          auto& scroller = child.Add<CustomBGScrollerV2>();
          scroller.SpeedX = Number(script, "paramX", scroller.SpeedX);
          scroller.roomUnit = kRoomUnit;
        }
      }
  }
  return &primary;
}

int RoomItemBuilder::BuildStartingRoom(Node& roomItemsParent, GameEra era, Vec2* coinSpawn) {
  int built = 0;
  for (const auto& row : DB_RoomUpgrades::Instance().Rows) {
    if (row._Era != static_cast<int>(era) || row._Level != 0) continue;
    const UpgradeSlot slot = UpgradeSlotFromName(row._SlotName);
    if (slot == UpgradeSlot::None || slot == UpgradeSlot::Pet) continue;
    if (Build(roomItemsParent, row._Name, slot, row._Data, coinSpawn)) ++built;
  }
  return built;
}

}  // namespace gh

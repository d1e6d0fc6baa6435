/*
 * Decodes a layout and turns it into a hidden primary node with its parts, returning handles and
 * room-unit places for the caller to use later. Build handles the parent first, passes its trigger
 * tables on, and then walks the children, giving each drawn part a sprite, depth, animations and
 * behaviours through the helpers above it. An item or part that names a template is copied through
 * the prefabs callback instead, and the rest of its drawing data is not read. The small JSON
 * readers fall back to a default on a missing or mistyped value, so a flawed field does not stop
 * the build.
 */
#include "economy/room/room_item_builder.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "core/d.h"
#include "core/game_vars.h"
#include "economy/room/item_color_shift.h"
#include "economy/room/item_move.h"
#include "engine/render/atlas_def.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "presentation/animation/custom_frame_animation_v2.h"
#include "presentation/animation/custom_sprite_animation_v2.h"
#include "presentation/atlas_manager.h"
#include "presentation/background/custom_bg_scroller_v2.h"

namespace gh {

namespace {

// Trigger tables apply in the layout's own order, so objects keep their keys as written.
using Json = nlohmann::ordered_json;

float Number(const Json& object, const char* key, float fallback = 0) {
  auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

// Reads through double and cuts the fraction off towards zero, so 2.9 gives 2 and -2.9 gives -2.
int Whole(const Json& object, const char* key, int fallback = 0) {
  auto it = object.find(key);
  return it != object.end() && it->is_number() ? static_cast<int>(it->get<double>()) : fallback;
}

// Only a JSON true counts; the number 1 and the text "true" both read as false.
bool Flag(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

std::string Text(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a developer layout mode spreads the parts of some slots apart.
Vec2 SpaceOut(UpgradeSlot slot) {
  switch (slot) {
    case UpgradeSlot::Bookcase:
    case UpgradeSlot::SideDesk:
      return {-8, -4};
    case UpgradeSlot::Lamp:
      return {12, -3};
    case UpgradeSlot::PetBed:
      return {0, -5};
    default:
      return {};
  }
}

bool MentionsKeyboard(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("keyboard") != std::string::npos;
}

// A simple animation finds its frames by name prefix and plays at a fixed rate; the other kind
// lists its frames, each with its own time. In both, a missing idleFrame becomes -1.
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
  // Without a frame list the component stays on the part with no frames added.
  auto frames = spec.find("frames");
  if (frames == spec.end() || !frames->is_array()) return;
  // Frames are named by their place in the list, counting from one: "Frame 01", "Frame 02".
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
    // The search goes on after a first frame is found, because an exact match later in the list
    // must still win. With only "Fan00" and "Fan01", the name "Fan" gives "Fan00".
    if (sprite->name == name + "00") firstFrame = sprite;
  }
  return firstFrame ? firstFrame : atlases.GetSprite(atlas, name);
}

// A missing or mistyped table gives nullopt, while an empty object gives an empty table, so the
// receiver can tell the two apart. An entry whose value is not text keeps its place with an empty
// string.
std::optional<RoomItemBuilder::TriggerTable> Table(const Json& parent, const char* key) {
  auto it = parent.find(key);
  if (it == parent.end() || !it->is_object()) return std::nullopt;
  RoomItemBuilder::TriggerTable table;
  for (auto entry = it->begin(); entry != it->end(); ++entry)
    table.emplace_back(entry.key(), entry->is_string() ? entry->get<std::string>() : std::string());
  return table;
}

std::vector<RoomItemBuilder::Adjust> Adjusts(const Json& spec) {
  std::vector<RoomItemBuilder::Adjust> list;
  auto it = spec.find("adjust");
  if (it == spec.end() || !it->is_array()) return list;
  for (const Json& entry : *it)
    if (entry.is_object())
      list.push_back({.triggerID = Whole(entry, "triggerID"), .at = {Number(entry, "xPos"), Number(entry, "yPos")}});
  return list;
}

void AddBehaviour(Node& child, const Json& script) {
  std::string behaviour = Text(script, "name");
  // Both spellings of the scroller's name lead to the same component.
  if (behaviour == "CustomBGScroller") behaviour += "V2";
  if (behaviour == "CustomBGScrollerV2") {
    auto& scroller = child.Add<CustomBGScrollerV2>();
    // The fallback is the component's own default speed, so a script without paramX leaves it
    // unchanged.
    scroller.SpeedX = Number(script, "paramX", scroller.SpeedX);
    scroller.roomUnit = RoomItemBuilder::kRoomUnit;
  } else if (behaviour == "ItemMove") {
    child.Add<ItemMove>();
  } else if (behaviour == "ItemColorShift") {
    child.Add<ItemColorShift>();
  } else {
    D::LogW("SwitchItem: no behaviour named {0}", behaviour);
  }
}

}  // namespace

// The result is added to the depth in the layout, so parts of one slot keep their relative order.
// The computer is the exception: at layout depth 20 a keyboard part ends at -60 and any other part
// at 5.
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

RoomItemBuilder::Built RoomItemBuilder::Build(Node& roomItemsParent, const std::string& itemName, UpgradeSlot slot,
                                              std::string_view data,
                                              const std::function<void(const Triggers&)>& onTriggers,
                                              const Prefabs& prefabs) {
  Built built;
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
  // catches along with a missing parent.
  Json layout = Json::parse(data, nullptr, false);
  if (layout.is_discarded() || !layout.is_object() || !layout.contains("parent") || !layout["parent"].is_object()) {
    D::LogW("Could not decode json for item: {0}", itemName);
    return built;
  }
  const Json& parent = layout["parent"];
  Node* primary = nullptr;
  const std::string prefab = Text(parent, "prefab");
  if (!prefab.empty()) {
    // The " V2" ending applies only to the main template of a pet; templates named by children are
    // looked up without it.
    const std::string path = "RoomItems/" + prefab + (slot == UpgradeSlot::Pet ? " V2" : "");
    primary = prefabs ? prefabs(roomItemsParent, path) : nullptr;
    if (!primary) {
      D::LogW("SwitchItem: Not able to load resource: {0}", path);
      return built;
    }
    primary->SetScale(1);
  } else {
    primary = &roomItemsParent.AddChild("");
    // The layout's xPos and yPos place only an item built without a template.
    primary->SetPosition(Vec2{Number(parent, "xPos"), Number(parent, "yPos")} * kRoomUnit);
  }
  primary->set_name("RI_" + itemName);
  // Hidden before any part is added, and Build never shows it again: the caller decides when the
  // finished item appears.
  primary->SetShown(false);
  built.primary = primary;
  // Both failures above return before this call, so an item that cannot be built does not disturb
  // other slots.
  if (onTriggers)
    onTriggers({.onEnable = Table(parent, "OnEnable"),
                .onDisable = Table(parent, "OnDisable"),
                .globalOnEnable = Table(parent, "GlobalOnEnable")});
  // Settled before the template return below, so a computer made from a template gets a spawn
  // point too. Both coordinates must be present or the default stands, and the point is handed
  // back in the layout's own numbers, not multiplied by kRoomUnit.
  if (slot == UpgradeSlot::Computer) {
    built.coinSpawn = kDefaultCoinSpawn;
    if (parent.contains("coinSpawnX") && parent.contains("coinSpawnY"))
      built.coinSpawn = Vec2{Number(parent, "coinSpawnX"), Number(parent, "coinSpawnY")};
  }
  // A template brings its own parts: the layout's children are skipped and the returned list of
  // children stays empty.
  if (!prefab.empty()) return built;
  const AtlasType atlas = slot == UpgradeSlot::Room ? AtlasType::Backdrops : AtlasType::RoomItems;
  AtlasManager* atlases = AtlasManager::Instance();
  auto children = layout.find("children");
  if (children == layout.end() || !children->is_array()) return built;
  for (const Json& spec : *children) {
    if (!spec.is_object()) continue;
    const std::string name = Text(spec, "name");
    // A templated part keeps the copy's position, divided back into room units (40 becomes 10),
    // and has no adjust list. If the template is not found, the part is left out and the loop goes
    // on.
    if (const std::string childPrefab = Text(spec, "prefab"); !childPrefab.empty()) {
      if (Node* copy = prefabs ? prefabs(*primary, "RoomItems/" + childPrefab) : nullptr) {
        copy->set_name(name);
        built.children.push_back({.name = name, .go = copy, .at = copy->position() / kRoomUnit});
      }
      continue;
    }
    Node& child = primary->AddChild(name);
    Vec2 at{Number(spec, "xPos"), Number(spec, "yPos")};
    // The shift goes into `at` before it is stored, so the place recorded for the part matches
    // where it stands.
    if (GameVars::SpaceOutItemsMode) at += SpaceOut(slot);
    child.SetPosition(at * kRoomUnit);
    Sprite& sprite = child.Add<Sprite>();
    sprite.SetDepth(Whole(spec, "depth") + DepthOffset(slot, name));
    sprite.flip_x = Flag(spec, "flipH");
    sprite.flip_y = Flag(spec, "flipV");
    sprite.MakeNativeSize(true);
    const std::string spriteName = Text(spec, "spritename");
    if (atlases && !spriteName.empty()) atlases->Show(sprite, atlas, FindSprite(*atlases, atlas, spriteName));
    // The part stays, so that an animation or an adjust can still find it, but draws nothing.
    if (spriteName.empty()) sprite.SetAlpha(0);
    built.children.push_back({.name = name, .go = &child, .at = at, .adjust = Adjusts(spec)});
    if (auto animations = spec.find("animations"); animations != spec.end() && animations->is_array())
      for (const Json& animation : *animations)
        if (animation.is_object()) AddAnimation(child, animation, atlas);
    if (auto scripts = spec.find("scripts"); scripts != spec.end() && scripts->is_array())
      for (const Json& script : *scripts)
        if (script.is_object()) AddBehaviour(child, script);
  }
  return built;
}

}  // namespace gh

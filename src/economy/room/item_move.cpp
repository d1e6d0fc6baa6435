/*
 * Picks one of two endless to-and-fro tweens from the parent node's name at setup, starts it when
 * the part shows and kills it when the part hides.
 */
#include "economy/room/item_move.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "economy/room/room_item_builder.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"

namespace gh {

void ItemMove::Setup() {
  Node* parent = node().parent();
  RoomItemName = parent ? parent->name() : std::string();
  std::string lower = RoomItemName;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  itemType = lower.find("vacuum") != std::string::npos ? ItemType::Roomba : ItemType::Cupid;
}

void ItemMove::OnShown() {
  // MoveBy is relative, so without this reset a part hidden in mid-move would drift further from
  // its place with each showing.
  node().SetPosition({});
  scene().tweens().KillTarget(node());
  constexpr float unit = RoomItemBuilder::kRoomUnit;
  if (itemType == ItemType::Roomba) {
    Tween(node()).MoveBy(Vec2{-14, -7} * unit, 5).Ease(Ease::Linear).Delay(1).Loops(-1, LoopType::Yoyo);
    return;
  }
  // Each statue starts at its own moment, the same in every run with the same room.
  const size_t spread = std::hash<std::string>{}(RoomItemName) + scene().frame_count();
  // The remainder runs from 0 to 999, so the delay lies between 0.1 and 2 seconds; 500 gives about
  // 1.05.
  const float delay = 0.1f + 1.9f * static_cast<float>(spread % 1000) / 999.f;
  Tween(node()).MoveBy(Vec2{0, 3} * unit, 1.5f).Ease(Ease::InOutSine).Delay(delay).Loops(-1, LoopType::Yoyo);
}

void ItemMove::OnHidden() { scene().tweens().KillTarget(node()); }

}  // namespace gh

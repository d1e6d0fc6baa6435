// Puts a room item into the room from its layout: the JSON document in the Data column of its room-item row. The
// layout names the item's place and its sprite parts, each with a draw order, flips, frame or prefix animations and
// the behaviours it carries (a scrolling sky). Positions in a layout are room units; one is four interface units.
#pragma once

#include <string>
#include <string_view>

#include "core/game_era.h"
#include "data/upgrade_slot.h"
#include "engine/base/math.h"

namespace gh {

class Node;

class RoomItemBuilder {
 public:
  static constexpr float kRoomUnit = 4;
  // Where coins appear while a computer without its own spawn point is in the room.
  static constexpr Vec2 kDefaultCoinSpawn{85, 30};

  // What the slot adds to a part's depth, so that every slot draws in its layer of the room.
  static int DepthOffset(UpgradeSlot slot, std::string_view childName);

  // Builds the item under the room's item parent as "RI_" + its name, shown. Returns null, with a warning, when the
  // layout does not decode to an object. A computer's coin spawn point is written to coinSpawn when it is given.
  static Node* Build(Node& roomItemsParent, const std::string& itemName, UpgradeSlot slot, std::string_view data,
                     Vec2* coinSpawn = nullptr);

  // Builds the era's starting decor: every item of level 0. Returns how many were built.
  static int BuildStartingRoom(Node& roomItemsParent, GameEra era, Vec2* coinSpawn = nullptr);
};

}  // namespace gh

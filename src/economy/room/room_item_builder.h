// Puts a room item into the room from its layout: the JSON document in the Data column of its room-item row. The
// layout names the item's place and its sprite parts, each with a draw order, flips, frame or prefix animations, the
// behaviours it carries (a scrolling sky, a bobbing statue) and the places it moves to beside other items; its parent
// may carry trigger tables that empty or refill other slots. Positions in a layout are room units; one is four
// interface units.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/upgrade_slot.h"
#include "engine/base/math.h"
#include "engine/scene/handle.h"

namespace gh {

class Node;

class RoomItemBuilder {
 public:
  static constexpr float kRoomUnit = 4;
  // Where coins appear while a computer without its own spawn point is in the room.
  static constexpr Vec2 kDefaultCoinSpawn{85, 30};

  // A trigger table: slot names to "off", "on" or "bestOtherDesk", in the layout's own order.
  using TriggerTable = std::vector<std::pair<std::string, std::string>>;
  struct Triggers {
    std::optional<TriggerTable> onEnable, onDisable, globalOnEnable;
  };
  // While an item of triggerID is in any slot, the part stands at `at` (room units) instead.
  struct Adjust {
    int triggerID = 0;
    Vec2 at;
  };
  struct Child {
    std::string name;
    Handle<Node> go;
    Vec2 at;  // its own place, room units
    std::vector<Adjust> adjust;
  };
  struct Built {
    Handle<Node> primary;  // null when nothing was built
    std::vector<Child> children;
    std::optional<Vec2> coinSpawn;  // computers only
  };
  // Copies a named template ("RoomItems/PetDog V2") under a parent; null when there is none.
  using Prefabs = std::function<Node*(Node& parent, const std::string& path)>;

  // What the slot adds to a part's depth, so that every slot draws in its layer of the room.
  static int DepthOffset(UpgradeSlot slot, std::string_view childName);

  // Builds the item under the room's item parent as "RI_" + its name, hidden. Nothing is built, with a warning, when
  // the layout does not decode to an object or names a template that does not exist. The parent's trigger tables go
  // to onTriggers before the parts are built, so the slots they empty are emptied first.
  static Built Build(Node& roomItemsParent, const std::string& itemName, UpgradeSlot slot, std::string_view data,
                     const std::function<void(const Triggers&)>& onTriggers = {}, const Prefabs& prefabs = {});
};

}  // namespace gh

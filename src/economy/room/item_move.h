// A room-item part that bobs for ever while it shows: a robot vacuum sweeps to and fro along the floor, anything else
// (a statue, a floating fairy) floats gently up and down.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace gh {

class ItemMove : public Component {
 public:
  enum class ItemType : int { Roomba = 0, Cupid = 1 };
  ItemType itemType = ItemType::Cupid;
  std::string RoomItemName;

  void Setup() override;
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace gh

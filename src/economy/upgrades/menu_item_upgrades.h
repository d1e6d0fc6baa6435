// One row of a room-item list: the Upgrades list, the Reinvest rewards and the store pages for pets, seasonal events
// and special offers. It shows whether its item is locked (and at which version it unlocks) or lets the player
// switch it into the room, hide it or show it again; a press on its button goes to the app that owns it.
#pragma once

#include <functional>

#include "core/menu_item_base.h"
#include "engine/base/math.h"

namespace gh {

class Button;
class Label;
class Node;
struct UpgradeEntry;

class MenuItemUpgrades : public MenuItemBase {
 public:
  enum class RoomItemType : int { other = 0, Room = 1, Desk = 2, Computer = 3, Pet = 4, PetBed = 5 };
  enum class StoreType : int { other = 0, Pet = 1, Event = 2, SpecialEvent = 3 };

  UpgradeEntry* ue = nullptr;
  Handle<Label> Version;
  Handle<Button> ButtonSwitch;
  Handle<Label> LabelButton;
  Handle<Label> LabelHB;  // may be absent
  Handle<Node> ButtonParent, HeaderParent;
  Handle<Label> LabelHeader, LabelHeaderInfo;
  // Paints the button's face green (true) or grey, and tints it; the screen owns the look.
  std::function<void(bool green, Color tint)> PaintSwitch;
  bool isUnlockItem = false;
  RoomItemType riType = RoomItemType::other;
  StoreType storeType = StoreType::other;
  int currentEventID = 0;  // the store's current event, for the event page's rows

  void SetEntry(UpgradeEntry& _ue);
  void UpdateItem();
  void Pulse();
  void Click_BuyHB();
  void HandlePurchasableSpecialEventItem();

 private:
  Sequence PulseCR();
  std::string TypeWord(bool keepPetBed) const;
};

}  // namespace gh

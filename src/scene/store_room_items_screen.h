// The store pages that list room items (pets, seasonal events, special packs), and the room's pets: one template per
// kind, which the room builder copies when a pet goes into the room.
#pragma once

#include <functional>

#include "core/gh_app_selection.h"

namespace gh {

class Node;

void BuildRoomItemStores(const std::function<Node&(GHAppSelection)>& appNode, Node* const* badges);

// Registers the templates "RoomItems/Pet<Kind> V2" of every kind in the scene.
void AddPetTemplates(Node& anyNode);

}  // namespace gh

// The HUD's column of reward icons: the newest icon goes on top, the others glide down to make room and up again
// when one leaves.
#include <algorithm>

#include "core/panel_main.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"

namespace gh {

std::shared_ptr<PanelMain::IconSlotEntry> PanelMain::IconSlotFindOpen(IconSlotType type, Node& go) {
  auto entry = std::make_shared<IconSlotEntry>(IconSlotEntry{.go = &go, .type = type});
  // The offline icon keeps the top place once it has it.
  const bool underOffline = !_iconSlots.empty() && _iconSlots.front()->type == IconSlotType::offline;
  _iconSlots.insert(_iconSlots.begin() + (underOffline ? 1 : 0), entry);
  IconSlotSetPositions(entry.get());
  return entry;
}

void PanelMain::IconSlotDone(const std::shared_ptr<IconSlotEntry>& ise) {
  std::erase(_iconSlots, ise);
  IconSlotSetPositions(nullptr);
}

void PanelMain::IconSlotSetPositions(const IconSlotEntry* iseSkip) {
  for (size_t i = 0; i < _iconSlots.size(); ++i) {
    IconSlotEntry& entry = *_iconSlots[i];
    entry.yPos = kIconSlotTop - kIconSlotStep * float(i);
    Node* icon = entry.go.get();
    if (&entry == iseSkip || !icon || icon->position().y == entry.yPos) continue;
    scene().tweens().KillTarget(*icon);
    Tween(*icon).Move({kIconSlotX, entry.yPos}, 0.5f).Ease(Ease::OutSine);
    Tween(*icon).Scale(1, 0.5f).Ease(Ease::OutSine);
  }
}

}  // namespace gh

// Showing and hiding a part that the screen may not have built: a null handle is left alone.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace gh {

inline void SetShownOf(const Handle<Node>& node, bool shown) {
  if (Node* target = node.get()) target->SetShown(shown);
}

template <class W>
void SetShownOf(const Handle<W>& widget, bool shown) {
  if (W* target = widget.get()) target->node().SetShown(shown);
}

}  // namespace gh

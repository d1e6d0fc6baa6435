// The icon of the time-limited bundle offer on the play screen, with its countdown. The offer says whether it wants
// the icon; events (the phone, the customiser, a tap buff) hide it for their time, and it comes back only when the
// offer still wants it.
#pragma once
#include "core/time_span.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class Label;
class Node;
class Sprite;

class BundleIcon : public Component {
 public:
  // Set by the screen.
  Handle<Node> _goParent;
  Handle<Label> _LabelCountdown;
  Handle<Sprite> hand;

  bool active = false;
  bool hideActive = false;

  void UpdateTime(TimeSpan ts);
  void SpawnIcon();
  void SetVisible(bool visible);
  void VisibleForEvent(bool state);
  void OnPress(bool isDown);
};

}  // namespace gh

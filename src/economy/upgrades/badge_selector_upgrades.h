// The badge on the phone that tells of a software version the player can now afford. It lights once per version
// that becomes affordable and goes out once the player has looked at the open app while able to buy it. Each era
// keeps its own latest version seen.
#pragma once

#include "core/singleton.h"
#include "engine/scene/handle.h"

namespace gh {

class Node;

class BadgeSelectorUpgrades : public Singleton<BadgeSelectorUpgrades> {
 public:
  float updateTimer = 0;
  Handle<Node> goBadgeUpgrades;
  int latestVersionSeen = 0;

  void Start() override;
  void Step(float dt) override;
  void LoadLatestSeen();
  void SaveLatestSeen();
  void OnEraChange();
  void OnReset();
};

}  // namespace gh

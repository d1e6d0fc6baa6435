// The mining area: a press mines one coin, and holding it mines automatically while an auto miner is owned and on or
// the turbo miner runs. One hold at a time; the first two fingers mine, more do not.
#pragma once

#include "core/singleton.h"

namespace gh {

class PanelMain;

class CoinSpawnCollider : public Singleton<CoinSpawnCollider> {
 public:
  void Setup() override;
  void Step(float dt) override;

  // A press (isDown) or release by a pointer: 0 and 1 are the first two fingers or the mouse.
  void OnPress(bool isDown, int pointerId);
  void OnAutoTap();
  // Ends the current hold and its automatic taps.
  static void StopAutoTap();

  bool isHolding = false;
  float fTimer = 0;
  int _startTouchID = -1;
  float _timeSinceLastSpawn = 0;
};

}  // namespace gh

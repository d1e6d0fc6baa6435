// A coin or Veriduvi on its way from where it was earned to its counter: what it credits on arrival and where it
// is on its curve.
#pragma once

#include "core/panel_main.h"
#include "engine/scene/node.h"

namespace gh {

// One coin or Veriduvi on its way to the counter.
struct PanelMain::FlyingCoin {
  uint64_t id = 0;
  CoinSourceType source = CoinSourceType::none;
  SpawnMode mode = SpawnMode::normalTap;
  int64_t uSpawn = 0;
  double biValue = 0;
  double biPassiveBonus = 0;  // a coin blast's value
  bool giveValue = false;
  bool hasSpawnPoint = false;
  Handle<Node> node;
  Vec2 start, target;
  float drift = 0, randX = 0, fAnimTime = 0.5f, t = 0;
  int count = 0;  // the label's count: Deraravuv, or seconds of a blast
};

}  // namespace gh

/*
 * Turns presses into coins and a long hold into a stream of them. OnPress records which pointer
 * holds, Step lets half a second pass, and from then on OnAutoTap runs on every step and spawns
 * whatever has come due.
 */
#include "core/coin_spawn_collider.h"

#include "core/game_vars.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "engine/scene/scene.h"

namespace gh {

void CoinSpawnCollider::Setup() {
  Singleton<CoinSpawnCollider>::Setup();
  EnableSteps();
}

void CoinSpawnCollider::OnPress(bool isDown, int pointerId) {
  PanelMain* main = PanelMain::Instance();
  if (!main) return;
  PanelMainNeighbours& n = main->neighbours();
  if (n.PhoneOpen() || n.HandPointerShowing()) return;
  if (isDown || GameVars::Switches().DebugFingerDown) {
    // The mouse and the first two fingers mine; a third finger does not.
    if (pointerId <= 1)
      main->SpawnCoin(CoinSourceType::TapNormal, PanelMain::SpawnMode::normalTap, 0, nullptr, 0, true, false);
    // A second finger mines a coin but does not take over the hold, so lifting it ends nothing;
    // only the pointer that began the hold can end it.
    if (!isHolding) {
      _startTouchID = pointerId;
      _timeSinceLastSpawn = 0;
      isHolding = true;
    }
    return;
  }
  if (pointerId == _startTouchID) {
    isHolding = false;
    fTimer = 0;
  }
}

void CoinSpawnCollider::Step(float dt) {
  if (!isHolding) return;
  fTimer += dt;
  if (fTimer > 0.5f) OnAutoTap();
}

void CoinSpawnCollider::OnAutoTap() {
  PanelMain* main = PanelMain::Instance();
  if (!main) return;
  const bool autoMiner = main->_IAPAutoMinerLevel > 0 && main->_IAPAutoMinerEnabled;
  const bool turbo = main->_timeBuffTurboMinerFinished > 0;
  if (!autoMiner && !turbo) return;
  static constexpr int kSpeeds[] = {GameVars::IAP_AutoTapSpeed1, GameVars::IAP_AutoTapSpeed2,
                                    GameVars::IAP_AutoTapSpeed3, GameVars::IAP_AutoTapSpeed4,
                                    GameVars::IAP_AutoTapSpeed5, GameVars::IAP_AutoTapSpeed6};
  float speed = turbo ? float(main->_iBuffTurboMinerMod) : 0;
  if (autoMiner && main->_IAPAutoMinerLevel >= 1 && main->_IAPAutoMinerLevel <= 6)
    speed += float(kSpeeds[main->_IAPAutoMinerLevel - 1]);
  const float now = main->Now();
  // Several coins in one frame keep the rate.
  while (now > _timeSinceLastSpawn) {
    main->SpawnCoin(CoinSourceType::TapAuto, PanelMain::SpawnMode::normalTap, 0, nullptr, 0, true, false);
    if (_timeSinceLastSpawn == 0) _timeSinceLastSpawn = now;
    _timeSinceLastSpawn += 1 / (speed + 1);
  }
}

void CoinSpawnCollider::StopAutoTap() {
  if (CoinSpawnCollider* area = InstanceIfAny()) {
    area->isHolding = false;
    area->fTimer = 0;
  }
}

}  // namespace gh

// One era card of the Time Travel app: the era's name and picture, its balance and software version, and whether it
// is open. An era opens once the era before it in travel order reaches the era's unlock version; one in which the
// player has already played, or whose prior era has seen a reinvest with the bonus, stays open after a reset.
#pragma once

#include <functional>
#include <string>

#include "core/game_era.h"
#include "data/software_entry.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class Label;
class Node;
class Sprite;

class EraItem : public Component {
 public:
  // Set by the screen.
  Handle<Sprite> sprImage, sprOfflineProgress, sprSelected;
  Handle<Label> lblName, lblBitcoins, lblOfflineTimer, lblUnlockInfo, lblVersion;
  Handle<Node> goLocked, goUnlocked;
  Handle<Node> goTravel, goHere;  // the open face's travel button, and what the current era shows in its place

  GameEra Era = GameEra::none;
  GameEra EraNext = GameEra::end;
  Handle<EraItem> EraPrior;
  std::string FriendlyName;
  SoftwareEntry seVersion;
  bool Locked = false;
  float UnlockVersion = 0;
  std::string iconUnlockName;
  float updateTimer = 0;
  // The screen's finishing touches once the card knows its era (its colours, its buttons' names).
  std::function<void(EraItem&)> Dress;

  void Setup() override { EnableSteps(); }
  void Step(float dt) override;

  void SetEra(GameEra eraSet, float fUnlockVersion, EraItem* eraPrior);
  void UpdateInfo();
  void UpdateBalance();
  void UpdateDorozevoVersion();
  void UpdateLockStatus();
  void CheckLockStatus(bool DoLegacyChecks);
  void Lock(bool isLocked);
  // Opens the era by the legacy rule at the next refresh (a developer code).
  void DebugUnlock();

  // The version rule alone: the prior era's version, with a margin of 0.01 for ladder sums just below the mark.
  static bool LockedByVersion(float priorVersion, float unlockVersion);
};

}  // namespace gh

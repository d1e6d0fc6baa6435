// The era being played and the one way to change it. Eras open in travel order (Modern, Fantasy, Prehistoric,
// Futuretopia), each once the era before it reaches a software version; every era switch, at start-up, after a cloud
// restore and at the end of a time travel, goes through ChangeEra, which has the controller save the era being left
// and rebuild everything for the new one. The era itself is kept by the save store, for which era none means it.
#pragma once

#include <array>
#include <string>

#include "core/game_era.h"
#include "core/singleton.h"
#include "engine/scene/handle.h"

namespace gh {

class Sprite;

class EraManager : public Singleton<EraManager> {
 public:
  struct EraStep {
    GameEra era;
    float unlockVersion;  // the software version the era before must reach
  };
  // The travel order; every walk over the eras follows it.
  static constexpr std::array<EraStep, 4> erasInOrder = {
      {{GameEra::Modern, 0}, {GameEra::Fantasy, 12.3f}, {GameEra::Prehistoric, 16.6f}, {GameEra::Futuretopia, 20.3f}}};

  // The era being played (Modern when no save is bound).
  static GameEra currentEra();
  // "Modern", "Prehistoric", "Futuretopia", "Fantasy"; none names the current era.
  static std::string GetFriendlyName(GameEra era);
  // The era after this one in travel order, or end for the last.
  static GameEra NextEra(GameEra era);

  // Suffix of the card-event and banner backgrounds; empty in every era.
  std::string sprEraSuffix;
  // The top bar's three sprites, set by the screen.
  Handle<Sprite> sprTopBar, sprTopBarNewsBG, sprTopBarExtension;

  // Once, from the game database's start-up, before the era's lists are built. Without an era manager in the scene
  // (a controller on its own) the saved era is still put in place.
  static void Init();
  // The saved era (Modern for anything outside the four), then the switch to it.
  void ReloadEra(bool bStartup, bool bCloudLoad);
  void ChangeEra(GameEra newEra, bool bStartup, bool bCloudLoad);

  // The saved era, Modern for a value outside the four.
  static GameEra SavedEra();

 private:
  static void SetCurrent(GameEra era);
};

}  // namespace gh

// The era map of earlier versions: a full view with one place per era, from which a tap travels there. Nothing in
// the game opens it any more (the Time Travel app took its place), but it is kept working: while it is open no
// surprise appears on its own, and its era places ask before travelling, as the app's land buttons do.
#pragma once

#include <array>
#include <map>

#include "core/game_era.h"
#include "core/singleton.h"
#include "engine/scene/handle.h"

namespace gh {

class Node;
class TimeTravelSequence;

class MapSystem : public Singleton<MapSystem> {
 public:
  // Set by the screen: the map, and its four era places in the order Modern, Prehistoric, Futuretopia, Fantasy.
  Handle<Node> fullView;
  std::array<Handle<Node>, 4> erasList;
  Handle<TimeTravelSequence> _timeTravelSequence;

  // Each era's place on the map, filled when the scene starts.
  std::map<GameEra, Handle<Node>> erasDict;

  // Whether the map is open now; false without a map in the scene.
  static bool isMapOpen();

  void Start() override;
  void OpenMap();
  void CloseMap();

  void Click_Era_Modern() { ConfirmChangeEra(GameEra::Modern); }
  void Click_Era_Prehistoric() { ConfirmChangeEra(GameEra::Prehistoric); }
  void Click_Era_Futuretopia() { ConfirmChangeEra(GameEra::Futuretopia); }
  void Click_Era_Fantasy() { ConfirmChangeEra(GameEra::Fantasy); }

  // After the tutorial, and not to the era being played; the map knows nothing of locked eras.
  void ConfirmChangeEra(GameEra era);
  void DoTimeTravel(GameEra era);

 private:
  bool _isMapOpen = false;
};

}  // namespace gh

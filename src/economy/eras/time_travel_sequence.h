// The full-screen overlay that plays a time travel: it fades in, a cloud spins up, grows and fades, the era is
// switched while the screen is covered, the new era's room items are hidden, the overlay fades out and the items pop
// back in with a bounce; then the character comments and the new era's music starts. While it shows, no box, card
// event or e-mail appears and achievement banners are dropped.
//
// Its second mode, era browse, shows the era thumbnails with lightning bolts and two arrows to step through the eras
// without travelling; its back button closes it again.
#pragma once

#include <functional>
#include <random>
#include <vector>

#include "core/game_era.h"
#include "core/singleton.h"
#include "engine/scene/handle.h"

namespace gh {

class Label;
class Node;
class Panel;
class Sprite;
class CustomFrameAnimation;

class TimeTravelSequence : public Singleton<TimeTravelSequence> {
 public:
  // Set by the screen.
  Handle<Panel> panel;  // its alpha fades the whole overlay
  Handle<Sprite> sprCloud, sprBolt, sprBall, sprBolt2, sprEraThumb;
  Handle<CustomFrameAnimation> boltAnimation;
  Handle<Node> goAvatar, goBGTint, uiEnterParent;
  Handle<Panel> uiLeaveParent;
  Handle<Label> lblSkip, lblLoading, lblEra;
  Handle<Node> goBrowseControls;  // the arrows and the back button of browse mode
  // The built objects of the room's items, each with whether it is the room itself (which stays in view).
  struct RoomObject {
    Handle<Node> object;
    bool isRoom = false;
  };
  std::function<std::vector<RoomObject>()> RoomObjects;

  GameEra era = GameEra::Modern;
  bool isEraSelectMode = false;

  // True while the overlay shows.
  static bool isTraveling();

  void Setup() override;
  void OnShown() override;
  void OnHidden() override;

  // Shows the overlay; the sequence follows. Set era and the mode first.
  void Show();
  void KillAllAnimations();
  void Phase1() { Phase2(); }
  void Phase2();
  void Phase3();
  Sequence Phase4();
  Sequence Phase5();
  void OnFinish();
  void PopInItem(Node& go);
  void spawnBolt();
  void Click_NavLeft();
  void Click_NavRight();
  void Click_Back() { _isBackClicked = true; }
  void UpdateEra(bool bStartup, int direction);
  // A tap on the overlay: a travel cannot be cut short.
  void OnClick() {}

  // The arrival animation, which no journey plays today.
  void EnterPhase1();
  void EnterPhase2();
  void EnterPhase3();
  Sequence EnterPhase4();

 private:
  void FadeCloud();
  void StartPhase5();
  void LeaveFaded();
  void ShowThumb();
  float RandomRange(float lo, float hi);

  bool _traveling = false;
  bool _isBackClicked = false;
  bool isSpawningBolts = false;
  std::mt19937 _random;
};

}  // namespace gh

// The delivery drone and its shipping box. The controller shows this component's object when a box is due; the drone
// flies in from one edge and hovers to and fro under the ceiling until it is tapped, drops its box and leaves. The box
// opens when the player holds it for a second, or by itself with the auto-open setting, and the controller pays what
// is inside (PanelMain::Box_Click). A drone left alone for 20 s takes its box away. A Special Delivery runs a fast mode
// in which twenty boxes come, drop and open one after another without the player's help.
//
// Every time here is the game clock. All positions are in the drone layer's units, which the screen scales to fit.
#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "events/box_state.h"

namespace gh {

class Button;
class CustomFrameAnimation;
class CustomSpriteAnimation;
class Label;
class Panel;
class Sprite;

class ShippingBox : public Singleton<ShippingBox> {
 public:
  static constexpr int kSpecialDeliveryBoxes = 20;
  static constexpr float kEdgeMargin = 70;   // how far inside an edge the drone turns and the box lands
  static constexpr float kFlyIn = 140;       // from beyond the edge to the first turning point
  static constexpr float kGlideSeconds = 4;  // from one turning point to the other
  static constexpr float kHoldSeconds = 1, kAutoOpenSeconds = 0.75f;
  static constexpr float kLandLow = -590, kLandHigh = -400;

  // What other parts of the game read and switch; plain answers when there is no drone.
  static bool isHolding();
  static bool isFastAutoMode();
  static bool isAutoOpenMode();
  static int iFastModeBoxesLeft();
  static void SetAutoOpenMode(bool on);
  static void SetVisible(bool visible);
  static void SetVisibleOthers(bool visible);
  static void DroneSoundLoop(bool bEnable);
  static void CloseOrHide();
  static void OnBitcoinWarningDone();
  // The purchase of a Special Delivery, once its price is paid: false while one runs already.
  static bool StartSpecialDelivery();

  // Set by the screen.
  Handle<Label> boxLabel;    // by the drone, then by the box
  Handle<Button> sprBox;     // pressing it is the hold
  Handle<Sprite> sprBoxArt;  // the closed box's picture
  Handle<Node> Box;          // the part that falls
  Handle<Panel> BoxFade;     // fades the falling part
  Handle<Sprite> DroneHover, DroneDrop, DroneLightHover, DroneLightDrop;
  Handle<CustomFrameAnimation> DroneHoverAnimation, DroneDropAnimation;
  Handle<Button> DroneCollider;  // the tap on the hovering drone
  Handle<Node> Scaler, ScalerBoxOpen, BoxOpen;
  Handle<Sprite> BoxOpenSpr;
  Handle<CustomSpriteAnimation> BoxOpenAnimation;
  Handle<Node> Hider;

  BoxState bState = BoxState::start;
  float yParentPos = 335;
  float pixelWidth = 720;
  float fBoxIdleTimer = 0;
  bool _movingRight = true;
  float fTimer = 0;
  Vec2 _vBoxPos;

  void Setup() override;
  void Start() override;
  void Step(float dt) override;
  void OnShown() override;
  void OnHidden() override;

  // The tap on the hovering drone.
  void OnClick();

  // The box's frames: the seasonal box during the last Christmas, the plain one otherwise.
  std::string BoxPrefix() const;

 private:
  void Appear();
  void AdjustForEra();
  void UpdateDirection();
  void AnimateDroneOffscreen(bool bCloseBox);
  void OnLanded();
  void Bob();
  void OnHoldStart();
  void OnHoldEnd();
  void StepHold(float dt);
  Sequence OnBoxOpenedCR();
  void OnBoxFaded();
  void SetLabel(std::string text);
  float Half() const { return pixelWidth * 0.5f; }

  bool _isHolding = false;
  bool _isFastAutoMode = false;
  bool _isAutoOpenMode = true;
  int _iFastModeBoxesLeft = 0;
};

}  // namespace gh

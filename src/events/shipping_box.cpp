/*
 * Runs each visit of the box as a small state machine: start while the drone flies or glides, wait
 * while the box falls, dropped while the hold is timed, opened once it is done, and timedout for a
 * drone that leaves with its box. Showing the object runs Appear, which sets the parts up for a
 * new visit; OnClick drops the box, Step times the idling and the hold, and OnBoxOpenedCR hands
 * the box to PanelMain before OnBoxFaded closes it. A Special Delivery lives in the saved box
 * count: Appear takes one off it, and OnBoxFaded asks for the next box while some are left. The
 * static functions reach the one instance and must cope with there being none.
 */
#include "events/shipping_box.h"

#include <algorithm>
#include <cmath>

#include "core/d.h"
#include "core/game_era.h"
#include "core/game_vars.h"
#include "core/hud/tutorial_helpers.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/ui_system.h"
#include "events/email_rewards.h"
#include "events/random_cards_icon.h"
#include "events/shown.h"
#include "presentation/animation/custom_frame_animation.h"
#include "presentation/animation/custom_sprite_animation.h"
#include "presentation/sound_manager.h"
#include "services/quorvel_analytics.h"

namespace gh {

namespace {

// The boxes a Special Delivery still owes. No delivery brings more than its twenty, so a damaged save cannot promise
// billions of boxes (nor a negative count).
int SavedFastModeBoxes() {
  return std::clamp(MySettings::Load(SaveKeys::FastModeBoxes, 0), 0, ShippingBox::kSpecialDeliveryBoxes);
}

constexpr Color kLabelWhite = kWhite;
constexpr Color kLabelGreen = Color::Rgb(0x7cf08a);
constexpr std::string_view kChristmasEvent = "Christmas2020";

GameEra CurrentEra() {
  const SaveStore* store = SaveStore::Current();
  return store ? store->currentEra : GameEra::Modern;
}

// Reports come at start, dropped and timedout, all before a box is opened, so the reward is none
// and its amount 0.
void Track(BoxState state) { QuorvelAnalytics::TrackDrone(CurrentEra(), state, QuorvelRewardType::none, 0); }

// Moves and scales have the node as their tween target, but alpha fades target the Sprite or Panel
// itself. Those fades survive this call and have to be killed through their own component.
void StopMotions(Node* node) {
  if (node) node->scene().tweens().KillTarget(*node);
}

// The store event that runs now, as the event store names it; empty when none does.
bool ChristmasBoxes() {
  // Without a PanelMain there is no event to ask about, and the plain box is used.
  PanelMain* main = PanelMain::InstanceIfAny();
  return main && main->neighbours().CurrentStoreEvent() == kChristmasEvent;
}

}  // namespace

// ---- What the rest of the game reads and switches ----

bool ShippingBox::isHolding() {
  const ShippingBox* box = InstanceIfAny();
  return box && box->_isHolding;
}

bool ShippingBox::isFastAutoMode() {
  const ShippingBox* box = InstanceIfAny();
  return box && box->_isFastAutoMode;
}

// With no drone around, the answer comes from the saved setting, which defaults to on.
bool ShippingBox::isAutoOpenMode() {
  const ShippingBox* box = InstanceIfAny();
  return box ? box->_isAutoOpenMode : MySettings::Load(SaveKeys::BoxAutoOpen, true);
}

// Counts the boxes still to come after the present one. Appear stores the saved count less one, so
// this is 0 during the last box of a delivery and -1 during an ordinary box; test it with > 0, not
// != 0.
int ShippingBox::iFastModeBoxesLeft() {
  const ShippingBox* box = InstanceIfAny();
  return box ? box->_iFastModeBoxesLeft : 0;
}

void ShippingBox::SetAutoOpenMode(bool on) {
  MySettings::Save(SaveKeys::BoxAutoOpen, on);
  if (ShippingBox* box = InstanceIfAny()) box->_isAutoOpenMode = on;
}

// May switch the collider back on after the box has dropped; OnClick's state check keeps a tap
// from counting then. The mail and cards icons follow even when there is no drone.
void ShippingBox::SetVisible(bool visible) {
  if (ShippingBox* box = InstanceIfAny()) {
    if (Button* collider = box->DroneCollider.get()) collider->SetEnabled(visible);
    SetShownOf(box->Hider, visible);
    const Sprite* hover = box->DroneHover.get();
    DroneSoundLoop(hover && hover->node().IsShown());
  }
  SetVisibleOthers(visible);
}

void ShippingBox::SetVisibleOthers(bool visible) {
  EmailRewards::SetVisible(visible);
  RandomCardsIcon::SetVisible(visible);
}

void ShippingBox::DroneSoundLoop(bool bEnable) {
  if (bEnable) {
    if (SoundManager::SoundEnabled()) SoundManager::PlayEraSound(SoundName::drone_loop);
  } else {
    SoundManager::StopEraSound(SoundName::drone_loop);
  }
}

void ShippingBox::CloseOrHide() {
  if (ShippingBox* box = InstanceIfAny()) {
    const Sprite* hover = box->DroneHover.get();
    // A drone still waiting for its tap flies off and closes the box through PanelMain when it is
    // gone. In later states the parts are just hidden, and Appear shows Hider again on the next
    // visit.
    if (box->bState == BoxState::start && hover && hover->node().IsShown())
      box->AnimateDroneOffscreen(true);
    else
      SetVisible(false);
  }
  SetVisibleOthers(false);
}

// Takes up a Special Delivery that was left unfinished, from the saved count. Nothing is taken off
// here; Appear does that when the box comes.
void ShippingBox::OnBitcoinWarningDone() {
  ShippingBox* box = InstanceIfAny();
  if (!box) return;
  box->_iFastModeBoxesLeft = SavedFastModeBoxes();
  box->_isFastAutoMode = box->_iFastModeBoxesLeft > 0;
}

// Refuses while a delivery runs, and that includes its last box, since the flag falls only in
// OnBoxFaded. The box that is out is closed first. The count must be saved as well as set, because
// Appear reads it from the save and not from the field.
bool ShippingBox::StartSpecialDelivery() {
  ShippingBox* box = InstanceIfAny();
  if (!box || box->_isFastAutoMode) return false;
  PanelMain* main = PanelMain::InstanceIfAny();
  if (main) main->BoxClose();
  box->_isFastAutoMode = true;
  box->_iFastModeBoxesLeft = kSpecialDeliveryBoxes;
  MySettings::Save(SaveKeys::FastModeBoxes, kSpecialDeliveryBoxes);
  if (main) main->neighbours().ClosePhone();
  return true;
}

// ---- The component ----

void ShippingBox::Setup() {
  Singleton::Setup();
  EnableSteps();
  _isAutoOpenMode = MySettings::Load(SaveKeys::BoxAutoOpen, true);
}

void ShippingBox::Start() {
  // The seasonal picture is used only if the sprite's own atlas holds it; otherwise the picture
  // already set stays.
  if (ChristmasBoxes())
    if (Sprite* art = sprBoxArt.get();
        art && scene().Find<SpriteLibrary>() && scene().Find<SpriteLibrary>()->Has(art->atlas(), "E6_ChristmasBox-F00"))
      art->SetSprite("E6_ChristmasBox-F00");
}

std::string ShippingBox::BoxPrefix() const { return ChristmasBoxes() ? "E6_ChristmasBox-F" : "Box"; }

void ShippingBox::OnShown() { Appear(); }

void ShippingBox::OnHidden() {
  bState = BoxState::start;
  _isHolding = false;
  StopMotions(&node());
}

void ShippingBox::SetLabel(std::string text) {
  if (gh::Label* label = boxLabel.get()) label->SetText(std::move(text));
}

void ShippingBox::Appear() {
  // A Special Delivery counts its boxes down as they come, so a quit in between leaves the rest for later.
  const int left = SavedFastModeBoxes();
  // With 20 saved, the first box leaves 19 here and in the save; with 1 saved, it leaves 0 and is
  // still a fast box. With none saved this becomes -1, which is not written back.
  _iFastModeBoxesLeft = left - 1;
  _isFastAutoMode = left > 0;
  if (_iFastModeBoxesLeft >= 0) MySettings::Save(SaveKeys::FastModeBoxes, _iFastModeBoxesLeft);

  _isHolding = false;
  bState = BoxState::start;
  SetShownOf(BoxOpen, false);
  SetShownOf(Hider, true);
  StopMotions(&node());
  StopMotions(Box.get());
  if (Node* box = Box.get()) {
    box->SetScale(1.f);
    box->SetPosition({0, 0});
  }
  if (Panel* fade = BoxFade.get()) fade->SetAlpha(1);
  if (Node* scaler = Scaler.get()) scaler->SetScale(2.f);
  if (gh::Label* label = boxLabel.get()) {
    label->node().SetPosition({0, -71});
    label->node().SetScale(1.f);
    label->SetColour(kLabelWhite);
  }
  if (Node* scaler = ScalerBoxOpen.get()) scaler->SetScale(_isAutoOpenMode ? 4.f : 6.f);
  if (Node* open = BoxOpen.get()) open->SetPosition({0, _isAutoOpenMode ? 0.f : 200.f});
  // The label shows in manual and fast mode. With plain auto-open the tutorial helper decides,
  // using the same key that OnClick increments at each accepted tap.
  if (Node* label = boxLabel ? &boxLabel->node() : nullptr) {
    if (!_isAutoOpenMode || _isFastAutoMode)
      label->SetShown(true);
    else
      TutorialHelpers::LabelDisablerCheck(SaveKeys::tutorialDroneTapText, *label);
  }
  // Must run before the drone is placed below, because it sets yParentPos for the era.
  AdjustForEra();
  SetShownOf(DroneHover, true);
  SetShownOf(DroneDrop, false);

  if (UiSystem* ui = scene().Find<UiSystem>()) {
    // The length of the parent's x axis is its scale, whatever its rotation. A screen 1080 wide at
    // scale 1.5 gives a pixelWidth of 720; a scale of 0 counts as 1 to avoid dividing by it.
    const float scale = std::hypot(node().parent() ? node().parent()->World().a : 1.f,
                                   node().parent() ? node().parent()->World().b : 0.f);
    pixelWidth = ui->screen().width / (scale > 0 ? scale : 1.f);
  }
  // For a width of 720 the drone starts at -430, flies in 140 to -290 and then glides to the turn
  // at 290; from the right the signs are swapped. The two turning points mirror each other because
  // kFlyIn is twice kEdgeMargin.
  float start = -(Half() + kEdgeMargin), flight = kFlyIn;
  if (PanelMain* main = PanelMain::InstanceIfAny(); main && main->RandomInt(0, 2) == 1) {
    start = Half() + kEdgeMargin;
    flight = -kFlyIn;
  }
  const float turn = flight > 0 ? Half() - kEdgeMargin : kEdgeMargin - Half();
  node().SetPosition({start, yParentPos});

  DroneSoundLoop(true);
  if (Button* collider = DroneCollider.get()) collider->SetEnabled(true);
  fBoxIdleTimer = 0;
  SetLabel("TAP");
  _movingRight = flight > 0;
  UpdateDirection();
  Track(BoxState::start);

  const bool fast = _isFastAutoMode;
  Handle<ShippingBox> self(this);
  // A fast drone covers 280 in a quarter of a second, so at width 720 it ends at -150 or 150,
  // inside the turning points.
  Tween(node())
      .MoveBy({fast ? flight * 2 : flight, 0}, fast ? 0.25f : 1)
      .Ease(Ease::Linear)
      .OnComplete([self, fast, turn] {
        ShippingBox* box = self.get();
        // A drone already tapped or sent away during the fly-in must not start gliding. In fast
        // mode this callback makes the tap itself.
        if (!box || box->bState != BoxState::start) return;
        if (fast) {
          box->OnClick();
          return;
        }
        Tween(box->node())
            .Move({turn, box->yParentPos}, kGlideSeconds)
            .Ease(Ease::Linear)
            .Loops(-1, LoopType::Yoyo)
            .OnLoop([self] {
              if (ShippingBox* b = self.get()) {
                b->_movingRight = !b->_movingRight;
                b->UpdateDirection();
              }
            });
        box->_movingRight = !box->_movingRight;
        box->UpdateDirection();
      });
}

// Only the Prehistoric and Fantasy art is mirrored to face its flight. The drop sprite copies the
// hover sprite, so the drone does not turn round when OnClick swaps them.
void ShippingBox::UpdateDirection() {
  const GameEra era = CurrentEra();
  const bool mirrors = era == GameEra::Prehistoric || era == GameEra::Fantasy;
  Sprite* hover = DroneHover.get();
  Sprite* drop = DroneDrop.get();
  if (hover) hover->flip_x = mirrors && _movingRight;
  if (drop && hover) drop->flip_x = hover->flip_x;
}

void ShippingBox::AdjustForEra() {
  CustomFrameAnimation* hover = DroneHoverAnimation.get();
  CustomFrameAnimation* drop = DroneDropAnimation.get();
  // Without both animations nothing is changed, and yParentPos keeps the height it had.
  if (!hover || !drop) return;
  hover->Frames.clear();
  drop->Frames.clear();
  float droneY = 5;
  bool lights = false;
  // Gives both animations the same frames, numbered from 1 with two digits: a count of 5 runs from
  // 01 to 05. The default era fills them separately, as its hover and drop frames differ.
  auto both = [&](const std::string& format, int count, float seconds) {
    for (int frame = 1; frame <= count; ++frame) {
      const std::string name = Format(format, frame);
      hover->AddNewFrame(name, seconds);
      drop->AddNewFrame(name, seconds);
    }
  };
  switch (CurrentEra()) {
    case GameEra::Prehistoric:
      yParentPos = 328;
      droneY = 17;
      both("Drone_Era2_{0:00}", 5, 0.05f);
      break;
    case GameEra::Futuretopia:
      yParentPos = 318;
      droneY = 22;
      both("Drone_Era3_{0:00}", 12, 0.08f);
      lights = true;
      break;
    case GameEra::Fantasy:
      yParentPos = 328;
      droneY = 17;
      both("Drone_Era4_{0:00}", 5, 0.075f);
      break;
    default:
      yParentPos = 335;
      for (const char* name : {"Drone01", "Drone02"}) hover->AddNewFrame(name, 0.1f);
      for (const char* name : {"Drone03", "Drone04"}) drop->AddNewFrame(name, 0.1f);
      break;
  }
  for (Sprite* sprite : {DroneHover.get(), DroneDrop.get()}) {
    if (!sprite) continue;
    sprite->node().SetPosition({0, droneY});
    sprite->flip_x = false;
  }
  // The light gets its sprite and place in every era but is shown only in Futuretopia.
  for (const Handle<Sprite>& light : {DroneLightHover, DroneLightDrop}) {
    SetShownOf(light, lights);
    if (Sprite* sprite = light.get()) {
      sprite->SetSprite("Drone_Era3_Light");
      sprite->node().SetPosition({0, -22});
      sprite->MakeNativeSize();
    }
  }
  // The first frame is set before MakeNativeSize so that the size fits the new era's art. Reading
  // front() relies on each case above having added a frame to both lists.
  if (Sprite* sprite = DroneHover.get()) sprite->SetSprite(hover->Frames.front().spriteName);
  if (Sprite* sprite = DroneDrop.get()) sprite->SetSprite(drop->Frames.front().spriteName);
  for (Sprite* sprite : {DroneHover.get(), DroneDrop.get()})
    if (sprite) sprite->MakeNativeSize();
  hover->Reset();
  drop->Reset();
}

// In wait, opened and timedout nothing is timed here; tweens and the opening sequence carry the
// visit on.
void ShippingBox::Step(float dt) {
  if (bState == BoxState::start) {
    fBoxIdleTimer += dt;
    if (fBoxIdleTimer > GameVars::IdleBoxHoverTimeout) {
      // This call changes the state to timedout, so the branch runs once per visit.
      AnimateDroneOffscreen(true);
      Track(BoxState::timedout);
    }
  } else if (bState == BoxState::dropped) {
    StepHold(dt);
  }
}

void ShippingBox::OnClick() {
  // Later taps are dropped here, so a drone releases one box and one that is already leaving
  // releases none.
  if (bState != BoxState::start) return;
  // The state stays at wait until OnLanded, so a press during the fall does not count towards the
  // hold.
  bState = BoxState::wait;
  Track(BoxState::dropped);
  TutorialHelpers::LabelDisablerIncrement(SaveKeys::tutorialDroneTapText);
  fTimer = 0;
  SetShownOf(DroneHover, false);
  SetShownOf(DroneDrop, true);
  // The box leaves the drone where it is: the glide stops with the drop.
  StopMotions(&node());

  PanelMain* main = PanelMain::InstanceIfAny();
  const bool debugFast = main && main->_DebugFastMode;
  // Heights are random between -590 and -400; with no PanelMain to draw one, the middle, -495, is
  // used.
  float y = debugFast ? -500.f : (main ? main->RandomRange(kLandLow, kLandHigh) : (kLandLow + kLandHigh) / 2);
  const float d = node().position().x;
  // The box's x is relative to the drone, so a tap near an edge needs a correction to land inside
  // the margin. At width 720, a drone tapped at -400 gives bx = 110 and the box lands at -290; one
  // at 400 gives -110 and 290.
  float bx = Box ? Box->position().x : 0;
  if (d < kEdgeMargin - Half()) bx += (kEdgeMargin - Half()) - d;
  if (d > Half() - kEdgeMargin) bx = (Half() - kEdgeMargin) - d + bx;

  if (Node* box = Box.get()) box->SetScale(0.f);
  if (Node* scaler = Scaler.get()) scaler->SetScale(_isAutoOpenMode && !_isFastAutoMode ? 4.f : 3.f);
  if (gh::Label* label = boxLabel.get()) label->node().SetPosition({0, -82});
  if (_isFastAutoMode) {
    SetLabel(_iFastModeBoxesLeft > 0 ? Format("{0} More", _iFastModeBoxesLeft) : std::string("Last One!"));
    if (main) main->IdleTimeReset();
  } else {
    SetLabel(_isAutoOpenMode ? "" : "PRESS");
  }

  AnimateDroneOffscreen(false);
  if (Button* collider = DroneCollider.get()) collider->SetEnabled(false);
  if (main) main->EventEnsureTime(5);
  SoundManager::PlayEraSound(SoundName::drone_dropbox);

  Node* box = Box.get();
  if (!box) return;
  if (debugFast) {
    box->SetPosition({bx, y});
    box->SetScale(1.f);
    OnLanded();
    return;
  }
  Tween(*box).Move({bx, y}, 0.5f).Ease(Ease::OutSine).OnComplete(*this, &ShippingBox::OnLanded);
  Tween(*box).Scale(1, 0.5f).Ease(Ease::OutSine);
}

void ShippingBox::OnLanded() {
  PanelMain* main = PanelMain::InstanceIfAny();
  // A fast box opens on landing if an item may spawn now. Otherwise it goes on to bob as dropped,
  // and StepHold takes over the opening.
  if (_isFastAutoMode && main && main->GeneralSpawnItemCheck(false)) {
    StartSequence(OnBoxOpenedCR());
    return;
  }
  if (Box) _vBoxPos = Box->position();
  Bob();
  bState = BoxState::dropped;
}

void ShippingBox::Bob() {
  if (Node* box = Box.get()) {
    // Starts from the remembered landing place. Without this, a bob broken off halfway by a hold
    // would start the next one higher up.
    box->SetPosition(_vBoxPos);
    Tween(*box).MoveBy({0, 20}, 0.5f).Ease(Ease::OutSine).Loops(-1, LoopType::Yoyo);
  }
}

void ShippingBox::StepHold(float dt) {
  const bool pressed = sprBox && sprBox->pressed();
  // Letting go early clears the timer, so a hold must be unbroken. Auto-open skips this branch,
  // and its time runs from the first step after landing.
  if (!pressed && !_isAutoOpenMode) {
    if (_isHolding) {
      _isHolding = false;
      OnHoldEnd();
    }
    fTimer = 0;
    return;
  }
  fTimer += dt;
  if (!_isHolding) {
    _isHolding = true;
    OnHoldStart();
  }
  if (fTimer > (_isAutoOpenMode ? kAutoOpenSeconds : kHoldSeconds)) {
    _isHolding = false;
    // The state must change before OnHoldEnd, which reads it to tell a finished hold from one let
    // go too early.
    bState = BoxState::opened;
    OnHoldEnd();
    StartSequence(OnBoxOpenedCR());
  }
}

void ShippingBox::OnHoldStart() {
  if (CustomSpriteAnimation* anim = BoxOpenAnimation.get()) {
    anim->namePrefix = BoxPrefix();
    anim->framesPerSecond = _isAutoOpenMode ? 14 : 11;
    anim->loop = false;
    anim->RebuildSpriteList();
    anim->Reset();
    anim->mActive = true;
  }
  if (Sprite* sprite = BoxOpenSpr.get()) {
    // A fade from an earlier hold may still be running; left alive, it would dim the new opening
    // animation and hide BoxOpen when it ended.
    StopMotions(&sprite->node());
    scene().tweens().KillTarget(*sprite);
    sprite->SetAlpha(1);
  }
  SetShownOf(BoxOpen, true);
  SetLabel(_isAutoOpenMode ? "" : "HOLD");
  if (gh::Label* label = boxLabel.get()) {
    label->node().SetScale(1.5f);
    label->node().SetPosition({0, 50});
    label->SetColour(kLabelGreen);
  }
  if (!_isAutoOpenMode) StopMotions(Box.get());
  SoundManager::PlaySound(SoundName::drone_openbox);
}

void ShippingBox::OnHoldEnd() {
  if (bState != BoxState::opened) {
    // Let go too early: the hold starts again from nothing.
    SoundManager::StopSound(SoundName::drone_openbox);
    SetLabel(_isAutoOpenMode ? "" : "PRESS");
    if (gh::Label* label = boxLabel.get()) {
      label->SetColour(kLabelWhite);
      label->node().SetScale(1.f);
      label->node().SetPosition({0, -82});
    }
    StopMotions(Box.get());
    Bob();
  }
  if (CustomSpriteAnimation* anim = BoxOpenAnimation.get()) anim->mActive = false;
  if (Sprite* sprite = BoxOpenSpr.get()) {
    Handle<Node> open = BoxOpen;
    Tween(*sprite).Alpha(0, 0.5f).Ease(Ease::Linear).OnComplete([open] {
      if (Node* node = open.get()) node->SetShown(false);
    });
  }
}

Sequence ShippingBox::OnBoxOpenedCR() {
  PanelMain* main = PanelMain::InstanceIfAny();
  // The box waits, asking again every 0.1 s, until PanelMain exists and lets an item spawn.
  // PanelMain is fetched anew after each wait because it may have come or gone meanwhile, and it
  // is not null once the loop ends.
  while (!main || !main->GeneralSpawnItemCheck(false)) {
    co_await Seconds(0.1f);
    main = PanelMain::InstanceIfAny();
  }
  StopMotions(&node());
  StopMotions(Box.get());
  // Stops the fade OnHoldEnd has just begun, so that the opened picture is not hidden under the
  // reward.
  if (Sprite* sprite = BoxOpenSpr.get()) scene().tweens().KillTarget(*sprite);
  if (Panel* fade = BoxFade.get())
    Tween(*fade).Alpha(0, 0.5f).Ease(Ease::Linear).OnComplete(*this, &ShippingBox::OnBoxFaded);
  Node* spawnAt = _isFastAutoMode || _isAutoOpenMode ? Box.get() : (BoxOpenSpr ? &BoxOpenSpr->node() : Box.get());
  main->Box_Click(spawnAt);
  // With no panel to fade there is no tween to finish, so the closing step is called directly.
  if (!BoxFade) OnBoxFaded();
}

void ShippingBox::OnBoxFaded() {
  // The alpha is restored for the next visit, as the box's parts are used again.
  if (Panel* fade = BoxFade.get()) fade->SetAlpha(1);
  PanelMain* main = PanelMain::InstanceIfAny();
  if (main)
    main->BoxClose();
  else
    node().SetShown(false);
  // Worked out after closing: with 19 left the mode stays on and the next box is asked for, with 0
  // it ends and a new delivery can be started.
  _isFastAutoMode = _iFastModeBoxesLeft > 0;
  if (_isFastAutoMode && main) main->BoxSpawnCheck();
}

// With bCloseBox the whole object leaves, box included, and the visit ends as timedout. Without it
// only the DroneDrop sprite moves, so the box keeps falling where it was released.
void ShippingBox::AnimateDroneOffscreen(bool bCloseBox) {
  Node* mover = &node();
  if (bCloseBox) {
    SetLabel("");
    bState = BoxState::timedout;
  } else {
    mover = DroneDrop ? &DroneDrop->node() : nullptr;
  }
  if (!mover) return;
  const float distance = bCloseBox ? 800.f : 500.f;
  // The drone crosses the middle on its way out: from x = -100 it leaves to the right, from 100 to
  // the left, and from exactly 0 to the left.
  const bool right = DroneDrop ? DroneDrop->node().WorldPosition().x < 0 : node().position().x < 0;
  _movingRight = right;
  UpdateDirection();

  Ease ease = Ease::InQuint;
  float delay = 0.1f;
  switch (CurrentEra()) {
    case GameEra::Prehistoric:
    case GameEra::Fantasy:
      ease = Ease::InSine;
      delay = 0;
      break;
    case GameEra::Futuretopia:
      delay = 0.5f;
      break;
    default:
      break;
  }
  if (_isFastAutoMode) delay = 0;
  const float seconds = _isFastAutoMode ? 0.25f : 1.f;
  Handle<ShippingBox> self(this);
  StopMotions(mover);
  Tween(*mover)
      .MoveBy({right ? distance : -distance, 0}, seconds)
      .Ease(ease)
      .Delay(delay)
      .OnStart([self] {
        if (ShippingBox* box = self.get()) SetShownOf(box->DroneLightDrop, false);
      })
      .OnComplete([self, bCloseBox] {
        ShippingBox* box = self.get();
        if (!box) return;
        DroneSoundLoop(false);
        // After a drop the box is still in play, so PanelMain is told to close it and restart its
        // timer only when the drone took the box along.
        if (!bCloseBox) return;
        if (PanelMain* main = PanelMain::InstanceIfAny()) {
          main->BoxClose();
          main->BoxResetTimer();
        }
      });
}

}  // namespace gh

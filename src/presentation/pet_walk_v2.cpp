/*
 * Runs a pet as a loop of rests and walks driven by one timer. Idle picks a resting pose and sets
 * the timer; when Step finds it due, or a tap comes, DoNext picks a neighbouring spot, MoveTo
 * shows a walking pose and starts the move, and arrival leads back to Idle. MiniTM may leave the
 * loop on arrival for a chain of vanishing, waiting and returning, tracked in animState. Yoda
 * plays a movement animation to its end before changing place.
 */
#include "presentation/pet_walk_v2.h"

#include <algorithm>
#include <cmath>

#include "core/coin_spawn_collider.h"
#include "core/d.h"
#include "core/game_vars.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "engine/base/enum_names.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "presentation/animation/prefix_animation.h"

namespace gh {

namespace {
constexpr float kSecondsPerUnit = 0.04f;  // walking pace, per room unit
constexpr float kMinTimeIgnoreFastTaps = 0.25f;
}  // namespace

Vec2 PetWalkV2::BasePos(PetPos pos) {
  switch (pos) {
    case PetPos::NE:
      return {59, -52};
    case PetPos::NW:
      return {43, -42};
    case PetPos::SW:
      return {-18, -68};
    default:
      return {2, -78};
  }
}

void PetWalkV2::Setup() { EnableSteps(); }

// Shifts each pose from its present depth, so a second run would shift it again; Init therefore
// calls it once.
void PetWalkV2::FixDepth() {
  for (Renderer* each : All())
    if (Sprite* sprite = each->sprite.get()) sprite->SetDepth(sprite->depth() + depthStep);
}

void PetWalkV2::OnShown() {
  if (bHasInit) Init();
}

double PetWalkV2::Now() const { return scene().time(); }

int PetWalkV2::Draw(int lo, int hiExclusive) { return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(_rng); }

float PetWalkV2::Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(_rng); }

// The pointers, like _shown, reach into OtherAnims, so that vector must not grow once a pose is
// showing.
std::vector<PetWalkV2::Renderer*> PetWalkV2::All() {
  std::vector<Renderer*> all{&IdleSouth, &WalkNorth, &WalkSouth, &SitSouth, &SitLieSouth};
  for (Renderer& other : OtherAnims) all.push_back(&other);
  return all;
}

void PetWalkV2::Init() {
  // What creation does once, before the first set-up: the template's poses are all in place by then.
  if (!bHasInit) {
    FixDepth();
    if (GameVars::SpaceOutItemsMode) OffsetY -= 5;
  }
  bHasInit = true;
  bHasTimeTraveled = false;
  _ignoreClick = false;
  pCurrentPos = PetPos::SE;
  node().SetPosition(GetPos(PetPos::SE));
  // A walk still under way would otherwise go on pulling the pet off its starting spot.
  scene().tweens().KillTarget(node());
  animState = AnimState::normal;
  // Done before Idle, because TurnOn resizes the touch area to the pose it shows.
  if (Widget* widget = _widget.get(); widget && _collider)
    widget->SetSize({std::trunc(_collider->size().x), std::trunc(_collider->size().y)});
  Idle(true, false);
}

// Renames the frames once, before the base Init sets bHasInit and shows a pose. For TRex, "Dog" in
// a frame string becomes "TRex", and the sprite list is rebuilt to match.
void PetWalk::Init() {
  if (petType != PetType::Dog && !bHasInit) {
    const std::string kind = EnumName(petType);
    for (Renderer* walk : {&WalkNorth, &WalkSouth})
      if (PrefixAnimation* animation = walk->animation.get()) {
        animation->FrameStringReplace("Dog", kind);
        animation->FrameStringReplace("Cat", kind);
        animation->RebuildSpriteList();
      }
    for (Renderer* rest : {&IdleSouth, &SitSouth, &SitLieSouth})
      if (PrefixAnimation* animation = rest->animation.get()) {
        animation->FrameStringReplace("Dog", kind);
        animation->RebuildSpriteList();
      }
  }
  PetWalkV2::Init();
}

Vec2 PetWalkV2::GetPos(PetPos pos) const { return (BasePos(pos) + Vec2{OffsetX, OffsetY}) * unitScale; }

// At SE the pet lies down half the time unless told not to; otherwise it sits one time in three
// and stands the rest. After a walk to SE that makes 1/2 lying, 1/6 sitting and 1/3 standing.
void PetWalkV2::Idle(bool bSkipLieDown, bool bForceHorizontal) {
  Renderer* renderer = nullptr;
  double duration = 0;
  if (pCurrentPos == PetPos::SE && Draw(0, 2) == 1 && !bSkipLieDown) {
    renderer = &SitLieSouth;
    duration = Real(30, 90);
  } else if (Draw(0, 3) == 1) {
    renderer = &SitSouth;
    duration = 11;
    if (petType == PetType::BabyDragon) duration /= 3;
  } else {
    renderer = &IdleSouth;
    duration = Real(5, 15);
  }
  if (petType == PetType::MiniTM) duration /= 3;
  fTimer = Now() + duration;
  ResetAnimations(*renderer);
  bool mirror = !(Draw(0, 2) == 1 && pCurrentPos != PetPos::NE);
  if (bForceHorizontal) mirror = true;
  if (petType == PetType::Yoda) mirror = false;
  // The mirror must be set before TurnOn, which copies it to the standing pose when that stands in
  // for missing art.
  SetMirror(*renderer, mirror);
  TurnOn(*renderer);
}

void PetWalkV2::Step(float) {
  if (fTimer != 0 && Now() >= fTimer) {
    fTimer = 0;
    DoNext();
  }
}

void PetWalkV2::DoNext() {
  if (GameVars::Switches().DebugPetNoMove) return;
  fTimer = 0;
  // Here the timer was the hidden wait of a time travel, so its end brings the next stage instead
  // of a walk.
  if (animState != AnimState::normal) {
    OnDonePlayingOtherAnim(nullptr);
    return;
  }
  int c = Draw(0, 2);
  // Until its first travel MiniTM goes forward, so from SE its first walk takes it to NE, where it
  // vanishes.
  if (petType == PetType::MiniTM && !bHasTimeTraveled) c = 0;
  // Both tables are indexed by the value of PetPos and must follow its order. Forward runs SE, NE,
  // NW, SW and round again; kBack is the reverse.
  static constexpr PetPos kForward[] = {PetPos::NE, PetPos::NW, PetPos::SW, PetPos::SE};
  static constexpr PetPos kBack[] = {PetPos::SW, PetPos::SE, PetPos::NE, PetPos::NW};
  const int at = int(pCurrentPos);
  MoveTo(c == 0 ? kForward[at] : kBack[at]);
}

void PetWalkV2::MoveTo(PetPos posTo) {
  scene().tweens().KillTarget(node(), TweenChannel::Position);
  // The heading follows the direction on screen, not the spot's name. SE (2, -78) to SW (-18, -68)
  // runs left and up, so it is drawn as NW: the north walk, mirrored.
  PetPos heading = posTo;
  if (pCurrentPos == PetPos::SE && posTo == PetPos::SW) heading = PetPos::NW;
  if (pCurrentPos == PetPos::NE && posTo == PetPos::SE) heading = PetPos::SW;
  if (pCurrentPos == PetPos::NW && posTo == PetPos::NE) heading = PetPos::SE;
  if (pCurrentPos == PetPos::SW && posTo == PetPos::NW) heading = PetPos::NE;
  WalkDirection(heading);
  pCurrentPos = posTo;
  if (petType != PetType::Yoda) AnimateMove(false, false);
}

void PetWalkV2::WalkDirection(PetPos heading) {
  if (petType == PetType::Yoda) {
    Renderer& move = Draw(0, 2) == 1 ? WalkNorth : WalkSouth;
    SetMirror(WalkNorth, false);
    SetMirror(WalkSouth, false);
    TurnOn(move);
    ResetAnimations(move);
    _yodaMove = &move;
    if (PrefixAnimation* animation = move.animation.get()) {
      animation->loop = false;
      Handle<PetWalkV2> self(this);
      animation->OnDonePlaying.Subscribe(*this, [self](PrefixAnimation& done) {
        if (self) self->YodaDonePlaying(&done);
      });
    } else {
      YodaDonePlaying(nullptr);
    }
    return;
  }
  Renderer& walk = heading == PetPos::SE || heading == PetPos::SW ? WalkSouth : WalkNorth;
  SetMirror(walk, heading == PetPos::NW || heading == PetPos::SW);
  TurnOn(walk);
}

// After the south movement the pet glides to its spot in the first extra pose, if there is one;
// otherwise it appears there at once. The subscription is dropped because the next walk makes a
// new one.
void PetWalkV2::YodaDonePlaying(PrefixAnimation* cfa) {
  if (cfa) cfa->OnDonePlaying.Unsubscribe(*this);
  Renderer* move = std::exchange(_yodaMove, nullptr);
  if (move == &WalkSouth && !OtherAnims.empty()) {
    TurnOn(OtherAnims[0]);
    AnimateMove(false, true);
  } else {
    AnimateMove(true, false);
  }
}

void PetWalkV2::AnimateMove(bool shouldSkipTween, bool) {
  const Vec2 target = GetPos(pCurrentPos);
  if (shouldSkipTween) {
    node().SetPosition(target);
    AnimWalkComplete();
    return;
  }
  const Vec2 from = node().position();
  // Dividing by unitScale brings the distance back to room units. SE to NE is about 62.6 units and
  // takes 2.5 s; the floor of 0.01 keeps the duration above zero when the pet is already there.
  const float units = std::hypot(target.x - from.x, target.y - from.y) / unitScale;
  Tween(node())
      .Move(target, std::max(0.01f, units * kSecondsPerUnit))
      .Ease(Ease::Linear)
      .Id("Pet_MoveAnim")
      .OnComplete(*this, &PetWalkV2::AnimWalkComplete);
}

// MiniTM always travels on first reaching NE after Init, and later one time in four there.
void PetWalkV2::AnimWalkComplete() {
  bool travel = false;
  if (petType == PetType::MiniTM) {
    if (!bHasTimeTraveled)
      travel = pCurrentPos == PetPos::NE;
    else
      travel = Draw(0, 4) == 1 && pCurrentPos == PetPos::NE;
  }
  if (travel)
    StartTimeTravel();
  else
    Idle(false, false);
}

void PetWalkV2::StartTimeTravel() {
  bHasTimeTraveled = true;
  animState = AnimState::anim1;
  if (OtherAnims.empty()) {
    OnDonePlayingOtherAnim(nullptr);
    return;
  }
  Renderer& leave = OtherAnims[0];
  ResetAnimations(leave);
  TurnOn(leave);
  if (PrefixAnimation* animation = leave.animation.get()) {
    animation->loop = false;
    animation->OnDonePlaying.Subscribe(*this, [self = Handle<PetWalkV2>(this)](PrefixAnimation& done) {
      if (self) self->OnDonePlayingOtherAnim(&done);
    });
  } else {
    OnDonePlayingOtherAnim(nullptr);
  }
}

// Moves the travel on by one stage: the end of anim1 hides the pet for 2 to 6 s, the end of anim2
// plays the return, and the end of anim3 brings it back to rest. The state changes before a nested
// call, so a missing animation skips ahead rather than repeating its stage.
void PetWalkV2::OnDonePlayingOtherAnim(PrefixAnimation* csa) {
  if (csa) csa->OnDonePlaying.Unsubscribe(*this);
  switch (animState) {
    case AnimState::anim1:
      if (!OtherAnims.empty())
        if (Sprite* sprite = OtherAnims[0].sprite.get()) sprite->node().SetShown(false);
      _shown = nullptr;
      animState = AnimState::anim2;
      fTimer = Now() + Real(2, 6);
      break;
    case AnimState::anim2: {
      animState = AnimState::anim3;
      if (OtherAnims.size() < 2) {
        OnDonePlayingOtherAnim(nullptr);
        break;
      }
      Renderer& back = OtherAnims[1];
      ResetAnimations(back);
      TurnOn(back);
      if (PrefixAnimation* animation = back.animation.get()) {
        animation->loop = false;
        animation->OnDonePlaying.Subscribe(*this, [self = Handle<PetWalkV2>(this)](PrefixAnimation& done) {
          if (self) self->OnDonePlayingOtherAnim(&done);
        });
      } else {
        OnDonePlayingOtherAnim(nullptr);
      }
      break;
    }
    case AnimState::anim3:
      animState = AnimState::normal;
      pCurrentPos = pCurrentPos == PetPos::NW ? PetPos::SW : PetPos::SE;
      node().SetPosition(GetPos(pCurrentPos));
      Idle(false, true);
      break;
    default:
      break;
  }
}

void PetWalkV2::SetMirror(Renderer& renderer, bool mirror) {
  _mirror = mirror;
  if (Sprite* sprite = renderer.sprite.get()) sprite->flip_x = mirror;
}

bool PetWalkV2::mirrored() const { return _mirror; }

void PetWalkV2::ResetAnimations(Renderer& renderer) {
  if (PrefixAnimation* animation = renderer.animation.get()) animation->Reset();
}

void PetWalkV2::TurnOn(Renderer& renderer) {
  for (Renderer* each : All())
    if (Sprite* sprite = each->sprite.get()) sprite->node().SetShown(false);
  // Keeps the pose asked for even when the standing pose draws it, so Walking still holds for a
  // pet without walking art.
  _shown = &renderer;
  Renderer* draw = &renderer;
  // A pose without art is drawn by the standing pose, so that the pet never blinks out.
  if (!draw->sprite || !draw->sprite->HasSprite()) {
    if (draw != &IdleSouth && IdleSouth.sprite && IdleSouth.sprite->HasSprite()) {
      IdleSouth.sprite->flip_x = _mirror;
      draw = &IdleSouth;
    } else {
      D::LogW("PetWalkV2 Sprite is NULL {0}", EnumName(petType));
      return;
    }
  }
  Sprite* sprite = draw->sprite.get();
  sprite->node().SetShown(true);
  const Vec2 size{std::trunc(sprite->size().x), std::trunc(sprite->size().y)};
  if (TouchArea* area = _collider.get()) {
    area->SetSize(size);
    area->SetPivot(sprite->pivot());
  }
  if (Widget* widget = _widget.get(); widget && sizeWidgetToPose) widget->SetSize(size);
}

const PetWalkV2::Renderer* PetWalkV2::Shown() const { return _shown; }

// Yoda's glide shows the first extra pose while no rest is being timed; Idle sets fTimer on
// arrival.
bool PetWalkV2::Walking() const {
  return _shown == &WalkNorth || _shown == &WalkSouth ||
         (petType == PetType::Yoda && !OtherAnims.empty() && _shown == &OtherAnims[0] && fTimer == 0);
}

void PetWalkV2::OnPress(bool isDown, int finger) {
  PanelMain* main = PanelMain::InstanceIfAny();
  const SmartPhone* phone = SmartPhone::InstanceIfAny();
  if (phone && phone->isPhoneOpen) {
    _ignoreClick = false;
    return;
  }
  if (main) {
    PanelMainNeighbours& n = main->neighbours();
    if (!n.PopupVisible() && !n.RandomEventVisible() && !n.OfflinePopupVisible())
      if (CoinSpawnCollider* area = CoinSpawnCollider::InstanceIfAny()) area->OnPress(isDown, finger);
    // Set on the way down only, so the release leaves it for OnClick to read: a timer of 0.2 marks
    // the click to be ignored, 0.3 does not.
    if (isDown) _ignoreClick = main->_timeIdleTimer < kMinTimeIgnoreFastTaps;
  }
}

// Refused during a time travel too, where DoNext would cut the current stage short.
void PetWalkV2::OnClick() {
  if (_ignoreClick || animState != AnimState::normal || Walking()) return;
  DoNext();
}

}  // namespace gh

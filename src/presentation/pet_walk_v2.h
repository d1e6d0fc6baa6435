// A pet in the room. It rests at one of four spots on the floor (standing, sat, or at the south-east spot lying
// down), walks to a neighbouring spot when its rest is over, and moves on at once when the player taps it; a tap on it
// mines as any tap does. The mini time machine walks to the north-east spot, vanishes there for a few seconds and comes
// back; the baby dragon sits only briefly; the Santa child moves by its own animations and never turns round. Nothing
// of a pet is saved: it starts at the south-east spot whenever it is made or shown again.
//
// Each pose is a child with its own sprite and animation, of which one shows at a time. A pose that has no art falls
// back to the pet's standing pose, and a pet with no art at all keeps its rules and draws nothing.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class PrefixAnimation;
class Sprite;
class TouchArea;
class Widget;

class PetWalkV2 : public Component {
 public:
  enum class PetType : int {
    Dog = 0,
    Cat = 1,
    TRex = 2,
    Chin = 3,
    Dozer = 4,
    Android = 5,
    Hedo = 6,
    MiniTM = 7,
    Chocobro = 8,
    BabyDragon = 9,
    LilRudy = 10,
    JeffSkullingpound = 11,
    Maxdolph = 12,
    Perry = 13,
    Duruz = 14,
    Zero = 15,
    Pengy = 16,
    Yoda = 17
  };
  enum class PetPos : int { SE = 0, NE = 1, NW = 2, SW = 3 };
  enum class AnimState : int { normal = 0, anim1 = 1, anim2 = 2, anim3 = 3 };

  // A pose: its sprite and the animation that plays it (either may be absent).
  struct Renderer {
    Handle<Sprite> sprite;
    Handle<PrefixAnimation> animation;
    bool has() const { return bool(sprite); }
  };

  // Set on the pet's template.
  Renderer WalkNorth, WalkSouth, IdleSouth, SitSouth, SitLieSouth;
  std::vector<Renderer> OtherAnims;
  Handle<TouchArea> _collider;
  Handle<Widget> _widget;  // sized to the touch area at Init
  float OffsetX = 0, OffsetY = 0;
  float unitScale = 4;  // interface units per room unit
  PetType petType = PetType::Dog;

  // State.
  PetPos pCurrentPos = PetPos::SE;
  AnimState animState = AnimState::normal;
  bool bHasInit = false, bHasTimeTraveled = false, _ignoreClick = false;
  double fTimer = 0;

  // Spot positions in room units, before the offsets.
  static Vec2 BasePos(PetPos pos);

  void Setup() override;
  void OnShown() override;
  void Step(float dt) override;

  virtual void Init();
  void Seed(uint64_t seed) { _rng.seed(seed); }
  void OnPress(bool isDown, int finger);
  void OnClick();
  void OnDonePlayingOtherAnim(PrefixAnimation* csa);
  void YodaDonePlaying(PrefixAnimation* cfa);

  Vec2 GetPos(PetPos pos) const;
  void Idle(bool bSkipLieDown, bool bForceHorizontal);
  void DoNext();
  void MoveTo(PetPos posTo);
  bool Walking() const;
  // The renderer showing now, or null.
  const Renderer* Shown() const;
  bool mirrored() const;

 protected:
  // What the older pet does differently: its poses draw above the object's depth, not below, and its widget takes
  // the size of each pose it shows.
  int depthStep = -1;
  bool sizeWidgetToPose = false;

 private:
  void WalkDirection(PetPos heading);
  void AnimateMove(bool shouldSkipTween, bool shouldHover);
  void AnimWalkComplete();
  void StartTimeTravel();
  void TurnOn(Renderer& renderer);
  void FixDepth();
  static void ResetAnimations(Renderer& renderer);
  void SetMirror(Renderer& renderer, bool mirror);
  int Draw(int lo, int hiExclusive);
  float Real(float lo, float hi);
  double Now() const;
  std::vector<Renderer*> All();

  std::mt19937_64 _rng{1};
  Renderer* _shown = nullptr;
  Renderer* _yodaMove = nullptr;
  bool _mirror = false;
};

// The older pet, which nothing in the game makes any more: the same spots, times, choices and steps, for the first 17
// kinds. One template serves every kind, its frames named after the dog (and the cat for walking), which Init renames
// to the kind's own.
class PetWalk : public PetWalkV2 {
 public:
  PetWalk() {
    depthStep = 1;
    sizeWidgetToPose = true;
  }
  void Init() override;
};

template <>
struct EnumTable<PetWalkV2::PetType> {
  static constexpr std::pair<PetWalkV2::PetType, std::string_view> entries[] = {
      {PetWalkV2::PetType::Dog, "Dog"},           {PetWalkV2::PetType::Cat, "Cat"},
      {PetWalkV2::PetType::TRex, "TRex"},         {PetWalkV2::PetType::Chin, "Chin"},
      {PetWalkV2::PetType::Dozer, "Dozer"},       {PetWalkV2::PetType::Android, "Android"},
      {PetWalkV2::PetType::Hedo, "Hedo"},         {PetWalkV2::PetType::MiniTM, "MiniTM"},
      {PetWalkV2::PetType::Chocobro, "Chocobro"}, {PetWalkV2::PetType::BabyDragon, "BabyDragon"},
      {PetWalkV2::PetType::LilRudy, "LilRudy"},   {PetWalkV2::PetType::JeffSkullingpound, "JeffSkullingpound"},
      {PetWalkV2::PetType::Maxdolph, "Maxdolph"}, {PetWalkV2::PetType::Perry, "Perry"},
      {PetWalkV2::PetType::Duruz, "Duruz"},       {PetWalkV2::PetType::Zero, "Zero"},
      {PetWalkV2::PetType::Pengy, "Pengy"},       {PetWalkV2::PetType::Yoda, "Yoda"},
  };
};

}  // namespace gh

/*
 * Steps through the subclass's sprite list at a fixed rate, at most one sprite per Step, and
 * reports each run-through to listeners.
 */
#include "presentation/animation/prefix_animation.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "presentation/animation/frame_list_animation.h"

namespace gh {

void PrefixAnimation::FindTarget() {
  if (!mSprite) mSprite = node().Get<Sprite>();
}

void PrefixAnimation::Reset() {
  mActive = true;
  mDelta = 0;
  mIndex = 0;
  if (mSprite && frames() > 0) ShowSprite(0, true);
}

void PrefixAnimation::FrameStringReplace(std::string_view from, std::string_view to) {
  if (from.empty()) return;
  FindTarget();
  RenameShown(from, to);
  namePrefix = ReplaceAllText(namePrefix, from, to);
}

void PrefixAnimation::Step(float dt) {
  if (!mActive || frames() < 2 || framesPerSecond <= 0) return;
  mDelta += dt;
  const float d = 1.f / static_cast<float>(framesPerSecond);
  if (!(mDelta > d)) return;
  ++mIndex;
  // Time left over is kept: at 10 frames a second, a step of 0.25 leaves 0.15, so the next step
  // advances again.
  mDelta -= d;
  if (mIndex >= frames()) {
    mIndex = 0;
    mActive = loop;
    // Raised after mIndex and mActive are settled, so a listener's Reset holds unless a loop pause
    // follows.
    OnDonePlaying.Raise(*this);
    if (loopDelay > 0 && loop) {
      mActive = false;
      ShowSprite(idleFrame >= 0 && idleFrame < frames() ? idleFrame : 0, false);
      scene().Delay(*this, loopDelay, [this] { LoopRestart(); });
    }
  }
  if (mActive) ShowSprite(mIndex, false);
}

}  // namespace gh

/*
 * Advances a timed frame list by at most one frame per Step and hands the sprite name to the
 * subclass. mIndex is the play position, while currentFrame is the frame last shown. Reset, a
 * listener or the delayed LoopRestart can turn a stopped list active again.
 */
#include "presentation/animation/frame_list_animation.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"

namespace gh {

std::string ReplaceAllText(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  // The search resumes after the inserted text, so a replacement containing `from` ends: "a" to
  // "aa" turns "aba" into "aabaa".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

void FrameListAnimation::FindTarget() {
  if (!mSprite) mSprite = node().Get<Sprite>();
}

void FrameListAnimation::Start() {
  FindTarget();
  mIndex = startFrame;
  if (mActive) SetSpriteFrame(startFrame);
}

void FrameListAnimation::SetSpriteFrame(int frame) {
  if (frame < 0 || frame >= frames()) return;
  ShowSprite(Frames[static_cast<size_t>(frame)].spriteName);
  currentFrame = frame;
}

std::string FrameListAnimation::GetCurrentSpriteName() const {
  return currentFrame >= 0 && currentFrame < frames() ? Frames[static_cast<size_t>(currentFrame)].spriteName
                                                      : std::string();
}

void FrameListAnimation::Reset() {
  mActive = true;
  mDelta = 0;
  mIndex = startFrame;
  if (mSprite && !Frames.empty()) SetSpriteFrame(startFrame);
}

void FrameListAnimation::LoopRestart() { mActive = true; }

void FrameListAnimation::AddNewFrame(std::string name, float time) {
  Frames.push_back({.frameNum = {}, .spriteName = std::move(name), .frameTime = time});
}

void FrameListAnimation::FrameStringReplace(std::string_view from, std::string_view to) {
  if (from.empty()) return;
  FindTarget();
  RenameShown(from, to);
  for (CustomFrameAttributes& frame : Frames) frame.spriteName = ReplaceAllText(frame.spriteName, from, to);
}

void FrameListAnimation::Step(float dt) {
  if (!mActive || frames() < 2) return;
  mDelta += dt;
  if (mIndex >= frames() || mIndex < 0) mIndex = 0;
  const float d = Frames[static_cast<size_t>(mIndex)].frameTime * speedModifier;
  if (!(mDelta > d)) return;
  ++mIndex;
  // The surplus carries over: at frame time 0.1 and modifier 2, a delta of 0.25 leaves 0.05. A
  // frame without length advances every step.
  mDelta = d > 0 ? mDelta - d : 0;
  if (mIndex >= frames()) {
    mIndex = 0;
    mActive = loop;
    // Position and mActive are settled before this call, so a Reset by a listener is not
    // overwritten.
    if (RanOut() && disableOnDonePlaying) node().SetShown(false);
    if (loopDelay > 0 && loop) {
      mActive = false;
      SetSpriteFrame(idleFrame >= 0 && idleFrame < frames() ? idleFrame : mIndex);
      scene().Delay(*this, loopDelay, [this] { LoopRestart(); });
    }
  }
  // A finished one-shot is inactive here and keeps its last frame on the widget.
  if (mActive) SetSpriteFrame(mIndex);
}

}  // namespace gh

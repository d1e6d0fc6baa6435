// What the two frame-list animations share: a list of frames, each with its own time, played in order on the sprite
// widget of the same node, once or looping with an optional pause on an idle frame between repetitions. The two
// differ only in how a frame's sprite reaches the widget and in what happens when the list runs out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "presentation/animation/custom_frame_attributes.h"

namespace gh {

class Sprite;

// Every occurrence of `from` in `text` replaced by `to`; an empty `from` changes nothing.
std::string ReplaceAllText(std::string text, std::string_view from, std::string_view to);

class FrameListAnimation : public Component {
 public:
  int frames() const { return static_cast<int>(Frames.size()); }
  bool isPlaying() const { return mActive; }

  // Shows one frame; a frame outside the list is ignored.
  void SetSpriteFrame(int frame);
  // The sprite name of the frame last shown, or empty when there is none.
  std::string GetCurrentSpriteName() const;
  void Reset();
  // Ends the pause between repetitions: play goes on from where it stood.
  void LoopRestart();
  void AddNewFrame(std::string name, float time);
  // Rewrites the sprite names (to another gender or era), on the widget and in every frame.
  void FrameStringReplace(std::string_view from, std::string_view to);

  void Setup() override { EnableSteps(); }
  // Before the first frame.
  void Start() override;
  void Step(float dt) override;

  std::vector<CustomFrameAttributes> Frames;
  Handle<Sprite> mSprite;
  float mDelta = 0;
  int mIndex = 0;
  bool mActive = true;
  bool loop = true;
  float loopDelay = 0;
  int idleFrame = -1;
  int startFrame = 0;
  float speedModifier = 1;
  bool disableOnDonePlaying = false;
  int currentFrame = 0;

 protected:
  // Puts the frame's sprite on the widget.
  virtual void ShowSprite(const std::string& spriteName) = 0;
  // The widget's sprite renamed; the frames are renamed by the caller.
  virtual void RenameShown(std::string_view from, std::string_view to) = 0;
  // The list has run out: the listeners may change the animation. Returns whether it is now inactive.
  virtual bool RanOut() { return !loop; }
  void FindTarget();
};

}  // namespace gh

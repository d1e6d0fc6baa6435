// What the two prefix animations share: every sprite whose name starts with a prefix, in name order, played at a
// fixed frame rate on the sprite widget of the same node, once or looping with an optional pause on an idle sprite.
// The list is collected before the first frame and again only when asked.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"

namespace gh {

class Sprite;

class PrefixAnimation : public Component {
 public:
  virtual int frames() const = 0;
  bool isPlaying() const { return mActive; }

  virtual void RebuildSpriteList() = 0;
  void Reset();
  // Ends the pause between repetitions by playing again from the start.
  void LoopRestart() { Reset(); }
  // Renames the widget's sprite and the prefix; the list stays as it is until it is rebuilt.
  void FrameStringReplace(std::string_view from, std::string_view to);

  void Setup() override { EnableSteps(); }
  // Before the first frame.
  void Start() override { RebuildSpriteList(); }
  void Step(float dt) override;

  Handle<Sprite> mSprite;
  float mDelta = 0;
  int mIndex = 0;
  bool mActive = true;
  int framesPerSecond = 30;
  std::string namePrefix;
  bool loop = true;
  float loopDelay = 0;
  int idleFrame = -1;
  Event<PrefixAnimation&> OnDonePlaying;

 protected:
  // Puts sprite i of the list on the widget; `resize` asks a widget that may follow the sprite's size to do so.
  virtual void ShowSprite(int i, bool resize) = 0;
  virtual void RenameShown(std::string_view from, std::string_view to) = 0;
  void FindTarget();
};

}  // namespace gh

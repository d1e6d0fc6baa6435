// Value tweens: position (local, world, relative, along a spline), scale, rotation, colour, alpha, size, clip region,
// volume and any number. A new tween on the same property of the same target replaces the old one, whose completion
// then never runs. A tween ends with its target; callbacks given with an owner end with the owner too.
//
//   Tween(*label).Scale(1, 0.5f).Ease(Ease::OutQuint).OnComplete(*this, &Greeter::Shown);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handle.h"

namespace gh {

class Node;
class Scene;
class Component;

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InQuint,
  OutQuint,
  InOutQuint,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
};
float ApplyEase(Ease ease, float t);

enum class LoopType : uint8_t { Restart, Yoyo };

// What a tween writes. One tween at a time per target and channel (and key, for Value).
enum class TweenChannel : uint8_t { Position, Scale, Rotation, Colour, Alpha, Size, Clip, Volume, Value };

// Anything besides a node whose properties can be tweened (widgets, audio sources) implements this.
class Tweenable {
 public:
  virtual ~Tweenable() = default;
  // Reads or writes up to four floats of the channel; false when the object has no such channel.
  virtual bool TweenRead(TweenChannel channel, float* values) const = 0;
  virtual bool TweenWrite(TweenChannel channel, const float* values) = 0;
};

namespace detail {
struct TweenState;
}

class TweenBuilder {
 public:
  explicit TweenBuilder(detail::TweenState* state) : state_(state) {}
  TweenBuilder& Ease(gh::Ease ease);
  TweenBuilder& Delay(float seconds);
  // count -1 loops for ever; each loop counts once.
  TweenBuilder& Loops(int count, LoopType type = LoopType::Restart);
  TweenBuilder& Id(std::string id);
  TweenBuilder& Unscaled(bool unscaled = true);
  // Starts from these values instead of the current ones.
  TweenBuilder& From(float x, float y = 0, float z = 0, float w = 0);
  TweenBuilder& OnStart(std::function<void()> callback);
  TweenBuilder& OnStep(std::function<void()> callback);
  TweenBuilder& OnLoop(std::function<void()> callback);
  TweenBuilder& OnComplete(std::function<void()> callback);
  template <class T>
  TweenBuilder& OnComplete(T& owner, void (T::*method)()) {
    return OnComplete([handle = Handle<T>(owner), method] {
      if (T* target = handle.get()) (target->*method)();
    });
  }
  uint64_t serial() const;

 private:
  friend class TweenStarter;
  detail::TweenState* state_;
};

// Starts tweens on one target.
class TweenStarter {
 public:
  TweenStarter(Scene& scene, Node* node, Tweenable* tweenable, Object* object)
      : scene_(scene), node_(node), tweenable_(tweenable), object_(object) {}

  TweenBuilder Move(Vec2 to, float seconds);
  TweenBuilder MoveWorld(Vec2 to, float seconds);
  TweenBuilder MoveBy(Vec2 delta, float seconds);
  // Catmull-Rom spline from the current position through the points, in local units.
  TweenBuilder MovePath(std::vector<Vec2> points, float seconds);
  TweenBuilder Scale(Vec2 to, float seconds);
  TweenBuilder Scale(float to, float seconds) { return Scale(Vec2{to, to}, seconds); }
  TweenBuilder Rotate(float degrees, float seconds);
  TweenBuilder Colour(Color to, float seconds);
  TweenBuilder Alpha(float to, float seconds);
  TweenBuilder Size(Vec2 to, float seconds);
  TweenBuilder Clip(Rect to, float seconds);
  TweenBuilder Volume(float to, float seconds);
  // Any number: reads with get at the start, writes with set each frame. key tells apart several numbers of one target.
  TweenBuilder Value(int key, std::function<float()> get, std::function<void(float)> set, float to, float seconds);

 private:
  TweenBuilder StartChannel(TweenChannel channel, int count, const float* to, float seconds);
  Scene& scene_;
  Node* node_;
  Tweenable* tweenable_;
  Object* object_;
};

TweenStarter Tween(Node& node);
TweenStarter Tween(Component& component);

// The scene's running tweens.
class TweenSystem {
 public:
  TweenSystem();
  ~TweenSystem();
  detail::TweenState& Create(Object& target, TweenChannel channel, int key);
  void Step(float dt, float unscaled_dt);
  // Kills without completion.
  void Kill(const std::string& id);
  void KillTarget(const Object& target);
  void KillTarget(const Object& target, TweenChannel channel);
  // Finishes at the end values, running completions.
  void Complete(const std::string& id);
  bool IsRunning(const std::string& id) const;
  bool IsTweening(const Object& target) const;
  size_t count() const;

 private:
  std::vector<std::unique_ptr<detail::TweenState>> tweens_;
  uint64_t next_serial_ = 1;
};

}  // namespace gh

/*
 * Animates properties by interpolating up to four floats over time. A starter files a state with
 * the tween system and fills in how to read and write the property; the builder it returns edits
 * that same state, which needs no further call to run. Step counts down the delay, reads the start
 * values, applies the ease and writes the result, then loops or completes. Killing or replacing a
 * tween only marks it dead, and Step drops dead entries at its end, so callbacks may start and
 * kill tweens while the list is being walked.
 */
#include "engine/scene/tween.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace gh {

// Maps progress from 0 to 1 onto the curve. The Back and Elastic curves leave that range on the
// way, so callers must cope with results below 0 or above 1.
float ApplyEase(Ease ease, float t) {
  using E = tweeny::easing;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return E::sinusoidalIn.run(t, 0.f, 1.f);
    case Ease::OutSine:
      return E::sinusoidalOut.run(t, 0.f, 1.f);
    case Ease::InOutSine:
      return E::sinusoidalInOut.run(t, 0.f, 1.f);
    case Ease::InQuad:
      return E::quadraticIn.run(t, 0.f, 1.f);
    case Ease::OutQuad:
      return E::quadraticOut.run(t, 0.f, 1.f);
    case Ease::InOutQuad:
      return E::quadraticInOut.run(t, 0.f, 1.f);
    case Ease::InQuint:
      return E::quinticIn.run(t, 0.f, 1.f);
    case Ease::OutQuint:
      return E::quinticOut.run(t, 0.f, 1.f);
    case Ease::InOutQuint:
      return E::quinticInOut.run(t, 0.f, 1.f);
    case Ease::InBounce:
      return E::bounceIn.run(t, 0.f, 1.f);
    case Ease::OutBounce:
      return E::bounceOut.run(t, 0.f, 1.f);
    case Ease::InOutBounce:
      return E::bounceInOut.run(t, 0.f, 1.f);
    case Ease::InElastic:
      return E::elasticIn.run(t, 0.f, 1.f);
    case Ease::OutElastic:
      return E::elasticOut.run(t, 0.f, 1.f);
    case Ease::InOutElastic:
      return E::elasticInOut.run(t, 0.f, 1.f);
    case Ease::InBack:
      return E::backIn.run(t, 0.f, 1.f);
    case Ease::OutBack:
      return E::backOut.run(t, 0.f, 1.f);
    case Ease::InOutBack:
      return E::backInOut.run(t, 0.f, 1.f);
  }
  return t;
}

namespace detail {

struct TweenState {
  uint64_t serial = 0;
  // Shared with the target, so it can still be asked whether the target exists after the target is
  // gone.
  std::shared_ptr<Life> target;
  // Only compared, never dereferenced, so it may outlast the object.
  const Object* identity = nullptr;
  TweenChannel channel = TweenChannel::Value;
  int key = 0;
  int count = 1;
  float from[4] = {}, to[4] = {};
  bool from_given = false;
  bool relative = false;
  std::vector<Vec2> path;  // spline points after the start point
  std::function<void(float*)> read;
  std::function<void(const float*)> write;
  float duration = 0, delay = 0, elapsed = 0;
  gh::Ease ease = gh::Ease::OutQuad;
  int loops = 1;  // -1 for ever
  int loop_index = 0;
  LoopType loop_type = LoopType::Restart;
  bool unscaled = false;
  bool begun = false;
  bool dead = false;
  std::string id;
  std::function<void()> on_start, on_step, on_loop, on_complete;

  bool Alive() const { return !dead && target && target->target; }
};

namespace {

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the curve between them. With 0,
// 10, 20 and 30 on one axis, t = 0.5 gives 15.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  auto axis = [&](float a, float b, float c, float d) {
    return 0.5f * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

void Evaluate(TweenState& tween, float progress) {
  float eased = ApplyEase(tween.ease, progress);
  float values[4];
  if (!tween.path.empty()) {
    // Start point plus the path, walked evenly per segment.
    std::vector<Vec2> points{{tween.from[0], tween.from[1]}};
    points.insert(points.end(), tween.path.begin(), tween.path.end());
    int segments = static_cast<int>(points.size()) - 1;
    // Two path points make two segments, so an eased 0.75 scales to 1.5: index 1, local 0.5,
    // halfway from the first path point to the second. The clamp holds overshooting eases at the
    // ends of the path.
    float scaled = std::clamp(eased, 0.f, 1.f) * segments;
    int index = std::min(static_cast<int>(scaled), segments - 1);
    float local = scaled - index;
    // The first and last segments lack an outer neighbour, so the end point stands in for it.
    auto at = [&](int i) { return points[std::clamp(i, 0, segments)]; };
    Vec2 p = CatmullRom(at(index - 1), at(index), at(index + 1), at(index + 2), local);
    values[0] = p.x;
    values[1] = p.y;
  } else {
    for (int i = 0; i < tween.count; ++i) values[i] = Lerp(tween.from[i], tween.to[i], eased);
  }
  tween.write(values);
}

}  // namespace
}  // namespace detail

using detail::TweenState;

// Like the other setters, writes into the state that the TweenSystem owns. The pointer is good
// until a Step drops the tween, so use a builder right after the start and do not keep it.
TweenBuilder& TweenBuilder::Ease(gh::Ease ease) {
  state_->ease = ease;
  return *this;
}
TweenBuilder& TweenBuilder::Delay(float seconds) {
  state_->delay = seconds;
  return *this;
}
TweenBuilder& TweenBuilder::Loops(int count, LoopType type) {
  state_->loops = count == 0 ? 1 : count;
  state_->loop_type = type;
  return *this;
}
TweenBuilder& TweenBuilder::Id(std::string id) {
  state_->id = std::move(id);
  return *this;
}
TweenBuilder& TweenBuilder::Unscaled(bool unscaled) {
  state_->unscaled = unscaled;
  return *this;
}
TweenBuilder& TweenBuilder::From(float x, float y, float z, float w) {
  float values[4] = {x, y, z, w};
  std::copy(values, values + 4, state_->from);
  state_->from_given = true;
  // Shows the start value at once unless a delay is already set, so the order of calls matters:
  // From(0).Delay(1) writes 0 before the wait, Delay(1).From(0) leaves the property alone until
  // the wait is over.
  if (state_->delay <= 0) state_->write(state_->from);
  return *this;
}
TweenBuilder& TweenBuilder::OnStart(std::function<void()> callback) {
  state_->on_start = std::move(callback);
  return *this;
}
TweenBuilder& TweenBuilder::OnStep(std::function<void()> callback) {
  state_->on_step = std::move(callback);
  return *this;
}
TweenBuilder& TweenBuilder::OnLoop(std::function<void()> callback) {
  state_->on_loop = std::move(callback);
  return *this;
}
TweenBuilder& TweenBuilder::OnComplete(std::function<void()> callback) {
  state_->on_complete = std::move(callback);
  return *this;
}
uint64_t TweenBuilder::serial() const { return state_->serial; }

TweenStarter Tween(Node& node) { return TweenStarter(node.scene(), &node, nullptr, &node); }

TweenStarter Tween(Component& component) {
  return TweenStarter(component.scene(), &component.node(), dynamic_cast<Tweenable*>(&component), &component);
}

TweenBuilder TweenStarter::StartChannel(TweenChannel channel, int count, const float* to, float seconds) {
  bool node_channel =
      channel == TweenChannel::Position || channel == TweenChannel::Scale || channel == TweenChannel::Rotation;
  // Node properties are filed under the node, whichever component started them, so two components
  // moving one node replace each other's tween.
  Object& target = node_channel ? static_cast<Object&>(*node_) : *object_;
  TweenState& state = scene_.tweens().Create(target, channel, 0);
  state.count = count;
  std::copy(to, to + count, state.to);
  state.duration = seconds;
  // Copied to locals because the lambdas outlive this starter. They hold bare pointers; Step and
  // Complete check Alive before using them.
  Node* node = node_;
  Tweenable* tweenable = tweenable_;
  switch (channel) {
    case TweenChannel::Position:
      state.read = [node](float* v) { v[0] = node->position().x, v[1] = node->position().y; };
      state.write = [node](const float* v) { node->SetPosition({v[0], v[1]}); };
      break;
    case TweenChannel::Scale:
      state.read = [node](float* v) { v[0] = node->scale().x, v[1] = node->scale().y; };
      state.write = [node](const float* v) { node->SetScale({v[0], v[1]}); };
      break;
    case TweenChannel::Rotation:
      state.read = [node](float* v) { v[0] = node->rotation(); };
      state.write = [node](const float* v) { node->SetRotation(v[0]); };
      break;
    default:
      // Without a Tweenable the read leaves the start values as they are and the write does
      // nothing, yet the tween still runs its time and completes.
      state.read = [tweenable, channel](float* v) {
        if (tweenable) tweenable->TweenRead(channel, v);
      };
      state.write = [tweenable, channel](const float* v) {
        if (tweenable) tweenable->TweenWrite(channel, v);
      };
      break;
  }
  return TweenBuilder(&state);
}

TweenBuilder TweenStarter::Move(Vec2 to, float seconds) {
  float v[2] = {to.x, to.y};
  return StartChannel(TweenChannel::Position, 2, v, seconds);
}

TweenBuilder TweenStarter::MoveWorld(Vec2 to, float seconds) {
  // Converted once, at the call, so the goal does not follow a parent that moves later. Without a
  // parent, world coordinates are used as they are.
  Vec2 local = node_->parent() ? node_->parent()->WorldToLocal(to) : to;
  return Move(local, seconds);
}

TweenBuilder TweenStarter::MoveBy(Vec2 delta, float seconds) {
  TweenBuilder builder = Move(delta, seconds);
  builder.state_->relative = true;  // measured from where the node is when the tween begins
  return builder;
}

TweenBuilder TweenStarter::MovePath(std::vector<Vec2> points, float seconds) {
  Vec2 end = points.empty() ? node_->position() : points.back();
  TweenBuilder builder = Move(end, seconds);
  builder.state_->path = std::move(points);
  return builder;
}

TweenBuilder TweenStarter::Scale(Vec2 to, float seconds) {
  float v[2] = {to.x, to.y};
  return StartChannel(TweenChannel::Scale, 2, v, seconds);
}

TweenBuilder TweenStarter::Rotate(float degrees, float seconds) {
  // Degrees are interpolated as plain numbers: from 350 to 10 turns back through 180, not forward
  // through 360.
  return StartChannel(TweenChannel::Rotation, 1, &degrees, seconds);
}

TweenBuilder TweenStarter::Colour(Color to, float seconds) {
  float v[4] = {to.r, to.g, to.b, to.a};
  return StartChannel(TweenChannel::Colour, 4, v, seconds);
}

TweenBuilder TweenStarter::Alpha(float to, float seconds) { return StartChannel(TweenChannel::Alpha, 1, &to, seconds); }

TweenBuilder TweenStarter::Size(Vec2 to, float seconds) {
  float v[2] = {to.x, to.y};
  return StartChannel(TweenChannel::Size, 2, v, seconds);
}

TweenBuilder TweenStarter::Clip(Rect to, float seconds) {
  float v[4] = {to.x, to.y, to.width, to.height};
  return StartChannel(TweenChannel::Clip, 4, v, seconds);
}

TweenBuilder TweenStarter::Volume(float to, float seconds) {
  return StartChannel(TweenChannel::Volume, 1, &to, seconds);
}

// Only the life of object_ is watched, so whatever get and set refer to must last as long as it
// does.
TweenBuilder TweenStarter::Value(int key, std::function<float()> get, std::function<void(float)> set, float to,
                                 float seconds) {
  TweenState& state = scene_.tweens().Create(*object_, TweenChannel::Value, key);
  state.count = 1;
  state.to[0] = to;
  state.duration = seconds;
  state.read = [get = std::move(get)](float* v) { v[0] = get(); };
  state.write = [set = std::move(set)](const float* v) { set(v[0]); };
  return TweenBuilder(&state);
}

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

TweenState& TweenSystem::Create(Object& target, TweenChannel channel, int key) {
  // Marked, not erased: a callback may call this from inside Step, which is walking the list by
  // index.
  for (auto& tween : tweens_)
    if (tween->identity == &target && tween->channel == channel && tween->key == key) tween->dead = true;
  auto state = std::make_unique<TweenState>();
  state->serial = next_serial_++;
  state->target = target.life();
  state->identity = &target;
  state->channel = channel;
  state->key = key;
  TweenState& ref = *state;
  tweens_.push_back(std::move(state));
  return ref;
}

void TweenSystem::Step(float dt, float unscaled_dt) {
  size_t count = tweens_.size();  // tweens started by callbacks begin next frame
  for (size_t i = 0; i < count; ++i) {
    TweenState& tween = *tweens_[i];
    if (!tween.Alive()) continue;
    float step = tween.unscaled ? unscaled_dt : dt;
    if (tween.delay > 0) {
      tween.delay -= step;
      if (tween.delay > 0) continue;
      // The part of the step left after the delay goes to the tween: a delay of 0.1 and a step of
      // 0.25 leave 0.15.
      step = -tween.delay;
      tween.delay = 0;
    }
    if (!tween.begun) {
      tween.begun = true;
      // Read now and not at creation, so a delayed tween starts from the value the property has
      // after the wait.
      if (!tween.from_given) tween.read(tween.from);
      if (tween.relative)
        for (int c = 0; c < tween.count; ++c) tween.to[c] += tween.from[c];
      if (tween.on_start) tween.on_start();
      // The callback may have killed or replaced this tween, or ended its target.
      if (!tween.Alive()) continue;
    }
    tween.elapsed += step;
    bool finished_loop = tween.duration <= 0 || tween.elapsed >= tween.duration;
    float progress = tween.duration <= 0 ? 1.f : std::min(tween.elapsed / tween.duration, 1.f);
    bool backwards = tween.loop_type == LoopType::Yoyo && (tween.loop_index % 2 == 1);
    // On the way back the ease is applied to reversed progress, so the tween retraces the same
    // curve.
    detail::Evaluate(tween, backwards ? 1.f - progress : progress);
    if (tween.on_step) tween.on_step();
    if (!finished_loop || !tween.Alive()) continue;
    ++tween.loop_index;
    if (tween.loops < 0 || tween.loop_index < tween.loops) {
      // Carries the surplus into the next loop: a duration of 1 and an elapsed 1.25 go on from
      // 0.25.
      tween.elapsed = tween.duration > 0 ? std::fmod(tween.elapsed, tween.duration) : 0;
      if (tween.on_loop) tween.on_loop();
      continue;
    }
    // Set before the callback runs, so inside it IsRunning no longer counts this tween and
    // Complete passes it over.
    tween.dead = true;
    if (tween.on_complete) {
      auto complete = std::move(tween.on_complete);
      complete();
    }
  }
  std::erase_if(tweens_, [](const std::unique_ptr<TweenState>& t) { return !t->Alive(); });
}

void TweenSystem::Kill(const std::string& id) {
  for (auto& tween : tweens_)
    if (tween->id == id) tween->dead = true;
}

// Tweens of position, scale or rotation begun through a component are filed under its node, so
// killing by the component leaves them running.
void TweenSystem::KillTarget(const Object& target) {
  for (auto& tween : tweens_)
    if (tween->identity == &target) tween->dead = true;
}

void TweenSystem::KillTarget(const Object& target, TweenChannel channel) {
  for (auto& tween : tweens_)
    if (tween->identity == &target && tween->channel == channel) tween->dead = true;
}

void TweenSystem::Complete(const std::string& id) {
  // The size is read anew each round because a completion may add tweens; one added with the same
  // id is finished in this call too.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenState& tween = *tweens_[i];
    if (tween.id != id || !tween.Alive()) continue;
    if (!tween.begun && !tween.from_given) tween.read(tween.from);
    // An even number of Yoyo loops ends where it started: 2 loops finish at from, 3 at to. Endless
    // ones are finished at to.
    bool backwards = tween.loop_type == LoopType::Yoyo && tween.loops > 0 && tween.loops % 2 == 0;
    detail::Evaluate(tween, backwards ? 0.f : 1.f);
    tween.dead = true;
    if (tween.on_complete) {
      auto complete = std::move(tween.on_complete);
      complete();
    }
  }
}

bool TweenSystem::IsRunning(const std::string& id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& t) { return t->id == id && t->Alive(); });
}

bool TweenSystem::IsTweening(const Object& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& t) { return t->identity == &target && t->Alive(); });
}

// Includes tweens already dead but not yet dropped by Step.
size_t TweenSystem::count() const { return tweens_.size(); }

}  // namespace gh

/*
 * Carries a tree of components through its life: a start-up batch, then frames that start late
 * arrivals, step components, resume sequences, fire delayed calls, advance tweens and finally
 * delete doomed nodes. Callbacks may add or destroy components while a list is being walked, so
 * components and nodes are held by handles, which read as null once the object is gone. BeginFrame
 * has to come first in a frame, since it moves the clocks and the frame count that the later parts
 * compare against.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/base/log.h"

namespace gh {

namespace {
thread_local Scene* current_scene = nullptr;
}

Scene::Scene() : sequences_(*this) {
  root_ = std::make_unique<Node>(*this, "Root");
  root_->RefreshShown();
}

Scene::~Scene() {
  Bind bind(*this);
  delays_.clear();
  end_of_frame_.clear();
  // root_ is the first member declared, so the implicit order would destroy it last, after the
  // registry, the sequences and the tweens. Resetting it here lets the tree go while those still
  // exist.
  root_.reset();
}

Scene* Scene::Current() { return current_scene; }

// Remembers the scene bound before, so binders may nest, provided they end in reverse order.
Scene::Bind::Bind(Scene& scene) : previous_(current_scene) { current_scene = &scene; }
Scene::Bind::~Bind() { current_scene = previous_; }

void Scene::Register(Component& component, TypeKey type) {
  TreeChanged();
  registry_[type].push_back(&component);
  // Before start-up the registry entry is enough, because StartUp collects the components from the
  // tree itself.
  if (!started_) return;
  if (in_start_up_) {
    pending_setup_.emplace_back(&component);  // joins the start-up's batch
    return;
  }
  // Added to a running scene: set up at once, started before the next frame's steps.
  {
    component.set_up_ = true;
    component.Setup();
    if (component.IsShown()) component.OnShown();
    // StepComponents passes over the component until BeginFrame has run its Start.
    pending_start_.emplace_back(&component);
  }
}

void Scene::Unregister(Component& component) {
  TreeChanged();
  auto drop = [&](std::vector<Component*>& list) {
    auto it = std::find(list.begin(), list.end(), &component);
    if (it != list.end()) list.erase(it);
  };
  if (!component.registered_as_) {
    if (auto it = registry_.find(component.type_key_); it != registry_.end()) drop(it->second);
    return;
  }
  // RegisterAs may have filed it under other types too, and which ones is not recorded, so every
  // list is searched.
  for (auto& [type, list] : registry_) drop(list);
}

void Scene::StartUp() {
  if (started_) return;
  Bind bind(*this);
  started_ = true;
  in_start_up_ = true;
  std::vector<Component*> all;
  // Components on hidden nodes are collected too: they get Setup and Start here, and only OnShown
  // depends on being shown.
  root_->GetInChildren(all);
  std::vector<Handle<Component>> handles(all.begin(), all.end());
  // Components added by a Setup or Start join the batch: they are set up and started in the same start-up.
  auto take_added = [&] {
    for (auto& added : pending_setup_) handles.push_back(added);
    pending_setup_.clear();
  };
  // Walked by index, because take_added grows the vector and would invalidate iterators.
  for (size_t i = 0; i < handles.size(); ++i) {
    if (Component* component = handles[i].get(); component && !component->set_up_) {
      component->set_up_ = true;
      component->Setup();
    }
    take_added();
  }
  for (size_t i = 0; i < handles.size(); ++i) {
    Component* component = handles[i].get();
    // A component added by a Start missed the first pass, so it gets its Setup here, just before
    // its own Start.
    if (component && !component->set_up_) {
      component->set_up_ = true;
      component->Setup();
    }
    if (component && !component->started_) {
      component->started_ = true;
      component->Start();
    }
    take_added();
  }
  for (auto& handle : handles)
    if (Component* component = handle.get(); component && component->IsShown()) component->OnShown();
  in_start_up_ = false;
}

void Scene::OnNodeShownChanged(Node& node, bool shown) {
  TreeChanged();
  if (!started_) return;
  std::vector<Handle<Component>> components;
  // Copied to handles first, since an OnShown or OnHidden may add or remove components of this
  // node.
  for (auto& component : node.components()) components.emplace_back(component.get());
  for (auto& handle : components) {
    Component* component = handle.get();
    if (!component || !component->set_up_) continue;
    if (shown) {
      component->OnShown();
    } else {
      sequences_.StopAll(*component);
      component->OnHidden();
    }
  }
}

void Scene::EnableSteps(Component& component) { steppers_.emplace_back(&component); }

void Scene::Frame(float unscaled_dt) {
  BeginFrame(unscaled_dt);
  StepComponents();
  StepSequencesAndTweens();
  EndFrame();
}

void Scene::BeginFrame(float unscaled_dt) {
  if (!started_) StartUp();
  // StartUp ran before this increment. A NextFrame wait begun there at count 0 has wake frame 1,
  // so it is over within this first frame.
  ++frame_count_;
  unscaled_delta_time_ = unscaled_dt;
  // With a time scale of 0.5, a frame of 0.02 s adds 0.01 to time_ and 0.02 to unscaled_time_; a
  // scale of 0 stops only time_.
  delta_time_ = unscaled_dt * time_scale_;
  unscaled_time_ += unscaled_dt;
  time_ += delta_time_;
  // Components added during the last frame start now, before anyone steps.
  auto starting = std::move(pending_start_);
  // A component added by one of these Starts goes into the emptied list and starts next frame.
  pending_start_.clear();
  for (auto& handle : starting)
    if (Component* component = handle.get(); component && !component->started_) {
      component->started_ = true;
      component->Start();
    }
}

void Scene::StepComponents() {
  Bind bind(*this);
  // Fixed before the loop, so a component that enables its steps meanwhile takes its first step
  // next frame.
  size_t count = steppers_.size();
  bool gone = false;
  for (size_t i = 0; i < count; ++i) {
    Component* component = steppers_[i].get();
    if (!component) {
      gone = true;
      continue;
    }
    if (component->started_ && component->IsShown()) component->Step(delta_time_);
  }
  // Dead handles go only after the loop, so that no index shifts during it.
  if (gone) std::erase_if(steppers_, [](const Handle<Component>& h) { return !h; });
}

void Scene::StepSequencesAndTweens() {
  Bind bind(*this);
  sequences_.Step(false);
  // Delayed calls due now; those added meanwhile wait for a later frame.
  size_t count = delays_.size();
  for (size_t i = 0; i < count && i < delays_.size(); ++i) {
    DelayedCall& call = delays_[i];
    if (!call.owner || !call.callback) continue;
    double now = call.unscaled ? unscaled_time_ : time_;
    // The tolerance keeps rounding in the summed clock from costing a frame: a call due at 2.0
    // still fires at 1.9999999995.
    if (now + 1e-9 < call.due) continue;
    // Moved out before the call, because the callback may add a delay, which can reallocate
    // delays_ and leave call dangling. The emptied entry marks it as done for the erase below.
    auto callback = std::move(call.callback);
    call.callback = nullptr;
    callback();
  }
  std::erase_if(delays_, [](const DelayedCall& c) { return !c.owner || !c.callback; });
  tweens_.Step(delta_time_, unscaled_delta_time_);
}

void Scene::EndFrame() {
  Bind bind(*this);
  sequences_.Step(true);
  // Taken out first, so a callback that queues another end-of-frame call gets it at the end of the
  // next frame.
  auto calls = std::move(end_of_frame_);
  end_of_frame_.clear();
  for (auto& call : calls)
    if (call.owner && call.callback) call.callback();
  // Deferred destruction, including what the destroyed nodes' last callbacks queued.
  while (!doomed_.empty()) {
    auto doomed = std::move(doomed_);
    doomed_.clear();
    // A node queued twice, or one below another doomed node, may already be gone by its turn and
    // then reads as null.
    for (auto& handle : doomed)
      if (Node* node = handle.get()) node->Detach();  // the returned owner deletes it here
  }
}

void Scene::Pause(bool paused) {
  Bind bind(*this);
  std::vector<Component*> all;
  root_->GetInChildren(all);
  std::vector<Handle<Component>> handles(all.begin(), all.end());
  for (auto& handle : handles)
    if (Component* component = handle.get()) component->OnPause(paused);
}

void Scene::Quit() {
  Bind bind(*this);
  std::vector<Component*> all;
  root_->GetInChildren(all);
  std::vector<Handle<Component>> handles(all.begin(), all.end());
  for (auto& handle : handles)
    if (Component* component = handle.get()) component->OnQuit();
}

void Scene::Delay(Object& owner, float seconds, std::function<void()> callback, bool unscaled) {
  // The due time belongs to the clock chosen here. A delay of zero set while components step fires
  // later in the same frame; one set by a delayed call waits for the next frame.
  double now = unscaled ? unscaled_time_ : time_;
  delays_.push_back({Handle<Object>(owner), now + seconds, unscaled, std::move(callback)});
}

void Scene::CancelDelays(const Object& owner) {
  // Entries are emptied, not erased, so a delayed call may cancel others while
  // StepSequencesAndTweens is walking the list.
  for (auto& call : delays_)
    if (call.owner.get() == &owner) call.callback = nullptr;
}

void Scene::AtEndOfFrame(Object& owner, std::function<void()> callback) {
  end_of_frame_.push_back({Handle<Object>(owner), 0, false, std::move(callback)});
}

void Scene::AddTemplate(std::string name, Template build) { templates_[std::move(name)] = std::move(build); }

Node* Scene::Instantiate(const std::string& name, Node& parent, std::string node_name) {
  auto it = templates_.find(name);
  if (it == templates_.end()) {
    WriteLog(LogLevel::Error, "Scene: no template named " + name);
    return nullptr;
  }
  Node& node = parent.AddChild(node_name.empty() ? name : node_name);
  it->second(node);
  return &node;
}

void Scene::QueueDestroy(Node& node) { doomed_.emplace_back(&node); }

}  // namespace gh

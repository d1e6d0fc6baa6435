/*
 * Ties a component to the scene through its node, which is null until it is attached; calls that
 * go through scene() therefore cannot be made in a constructor.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace gh {

// Sequences stop before the scene forgets their owner.
Component::~Component() {
  if (node_) {
    node_->scene().sequences().StopAll(*this);
    node_->scene().Unregister(*this);
  }
}

Scene& Component::scene() const { return node_->scene(); }

bool Component::IsShown() const { return node_ && node_->IsShown(); }

void Component::OrderChanged() {
  if (node_) node_->scene().TreeChanged();
}

void Component::EnableSteps() {
  // The flag keeps repeated calls from registering the component for steps twice.
  if (steps_) return;
  steps_ = true;
  scene().EnableSteps(*this);
}

uint64_t Component::StartSequence(Sequence sequence) { return scene().sequences().Start(*this, std::move(sequence)); }

void Component::StopSequence(uint64_t id) { scene().sequences().Stop(id); }

void Component::StopSequences() { scene().sequences().StopAll(*this); }

bool Component::IsSequenceRunning(uint64_t id) const { return scene().sequences().IsRunning(id); }

}  // namespace gh

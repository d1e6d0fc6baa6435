#include "engine/ui/particle_widget.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace gh {

void ParticleWidget::Step(float dt) {
  emitter_.Step(dt);
  // A burst with no rate is over once its particles are; a rate runs until its duration or a Stop.
  bool emitting = emitter_.Emitting() && emitter_.Settings().rate > 0;
  if (destroy_when_done && !emitting && emitter_.Particles().empty()) node().Destroy();
}

void ParticleWidget::Draw(Renderer& renderer, float group_alpha) const {
  if (resolved_for_ != &renderer) {
    emitter_.Settings().sprite = renderer.FindSprite(atlas_, sprite_);
    resolved_for_ = &renderer;
  }
  if (group_alpha <= 0 || emitter_.Particles().empty()) return;
  renderer.PushAlpha(group_alpha * colour().a);
  emitter_.Draw(renderer, node().World());
  renderer.PopAlpha();
}

}  // namespace gh

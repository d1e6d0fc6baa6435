// A particle effect on screen: steps its emitter with the game's frame time and draws it at its node. When asked, its
// node goes away once the last particle has died.
#pragma once

#include <string>

#include "engine/render/particle_emitter.h"
#include "engine/ui/widget.h"

namespace gh {

class ParticleWidget : public Widget {
 public:
  ParticleWidget(ParticleSettings settings, std::string atlas, std::string sprite, uint64_t seed)
      : emitter_(settings, seed), atlas_(std::move(atlas)), sprite_(std::move(sprite)) {}

  ParticleEmitter& emitter() { return emitter_; }
  const ParticleEmitter& emitter() const { return emitter_; }
  bool destroy_when_done = false;

  void Setup() override { EnableSteps(); }
  void Step(float dt) override;
  void Draw(Renderer& renderer, float group_alpha) const override;
  std::string SpriteName() const override { return sprite_; }

 private:
  mutable ParticleEmitter emitter_;
  std::string atlas_, sprite_;
  mutable const Renderer* resolved_for_ = nullptr;
};

}  // namespace gh

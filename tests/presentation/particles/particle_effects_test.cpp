/*
 * Plays the particle effects in a bare scene and checks that each one emits, then removes itself,
 * and that a run can be repeated exactly.
 */
#include "presentation/particles/particle_effects.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/particle_widget.h"

namespace gh {
namespace {

TEST(ParticleEffects, EveryEffectPlaysOutAndRemovesItsNode) {
  for (ParticleEffect effect : {ParticleEffect::CoinBurst, ParticleEffect::CoinTap, ParticleEffect::VeriduviBurst,
                                ParticleEffect::Sparkles, ParticleEffect::Confetti, ParticleEffect::Glow}) {
    Scene scene;
    scene.StartUp();
    Node& layer = scene.root().AddChild("Layer");
    ParticleWidget& widget = PlayEffect(layer, effect, {10, 20});
    EXPECT_EQ(widget.node().position(), (Vec2{10, 20}));
    scene.Frame(1.f / 60);
    EXPECT_FALSE(widget.emitter().Particles().empty()) << static_cast<int>(effect);
    // Four seconds of frames outlast each effect in the list. The widget goes away with its node,
    // so after this loop the test asks the layer and leaves the widget reference alone.
    for (int i = 0; i < 60 * 4; ++i) scene.Frame(1.f / 60);
    EXPECT_TRUE(layer.children().empty()) << static_cast<int>(effect);
  }
}

TEST(ParticleEffects, TheSameFramesGiveTheSameParticles) {
  auto positions = [] {
    Scene scene;
    scene.StartUp();
    for (int i = 0; i < 5; ++i) scene.Frame(1.f / 60);
    ParticleWidget& widget = PlayEffect(scene.root(), ParticleEffect::Confetti, {});
    for (int i = 0; i < 10; ++i) scene.Frame(1.f / 60);
    std::vector<float> xs;
    for (const Particle& p : widget.emitter().Particles()) xs.push_back(p.position.x);
    return xs;
  };
  // Each call builds a scene of its own, so the exact match of the floats breaks as soon as
  // anything random carries over from one run to the next.
  EXPECT_EQ(positions(), positions());
}

}  // namespace
}  // namespace gh

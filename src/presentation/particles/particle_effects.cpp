/*
 * Builds particle widgets from a fixed recipe for each effect. Both public functions go through
 * MakeEffect, which looks up the settings and sprite and hangs the widget on a new child node.
 * PlayEffect starts the widget at once and lets it remove itself, while AddEffect leaves starting
 * and stopping to the caller. They also differ in how they choose the seed.
 */
#include "presentation/particles/particle_effects.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/particle_widget.h"

namespace gh {

namespace {

constexpr Color kButter = Color::Rgb(0xffe08a), kCream = Color::Rgb(0xfff8e8), kGold = Color::Rgb(0xffc94d),
                kRed = Color::Rgb(0xf2564f);

struct Recipe {
  ParticleSettings settings;
  const char* sprite;
};

// Directions are in degrees with 90 up and 270 down, so Snow's 255 to 285 is a narrow fall and 0
// to 360 throws particles all round.
Recipe RecipeOf(ParticleEffect effect) {
  switch (effect) {
    case ParticleEffect::CoinBurst:
      return {{.burst = 10,
               .lifetimeMin = 0.35f,
               .lifetimeMax = 0.6f,
               .speedMin = 120,
               .speedMax = 260,
               .directionMin = 0,
               .directionMax = 360,
               .gravity = {0, -600},
               .sizeStart = 22,
               .sizeEnd = 10},
              "CoinSmall"};
    // Thrown nearly straight up: at speed 420 against a pull of 900 the coin climbs for about 0.47
    // s and some 98 units, so it is already falling when it fades out.
    case ParticleEffect::CoinTap:
      return {{.burst = 1,
               .lifetimeMin = 0.55f,
               .lifetimeMax = 0.7f,
               .speedMin = 320,
               .speedMax = 420,
               .directionMin = 75,
               .directionMax = 105,
               .gravity = {0, -900},
               .sizeStart = 30,
               .sizeEnd = 24,
               .colorEnd = kWhite.WithAlpha(0)},
              "Coin"};
    case ParticleEffect::VeriduviBurst:
      return {{.burst = 12,
               .lifetimeMin = 0.4f,
               .lifetimeMax = 0.7f,
               .speedMin = 100,
               .speedMax = 240,
               .directionMin = 0,
               .directionMax = 360,
               .gravity = {0, -300},
               .sizeStart = 20,
               .sizeEnd = 6,
               .colorEnd = kWhite.WithAlpha(0)},
              "VeriduviSmall"};
    // Four sparkles at once, then 14 a second for 1.2 s, about 17 more.
    case ParticleEffect::Sparkles:
      return {{.rate = 14,
               .burst = 4,
               .duration = 1.2f,
               .lifetimeMin = 0.5f,
               .lifetimeMax = 0.9f,
               .speedMin = 20,
               .speedMax = 70,
               .directionMin = 0,
               .directionMax = 360,
               .sizeStart = 18,
               .sizeEnd = 2,
               .colorStart = kButter,
               .colorEnd = kCream.WithAlpha(0)},
              "Sparkle"};
    case ParticleEffect::Confetti:
      return {{.burst = 40,
               .lifetimeMin = 1.2f,
               .lifetimeMax = 1.8f,
               .speedMin = 260,
               .speedMax = 520,
               .directionMin = 50,
               .directionMax = 130,
               .gravity = {0, -520},
               .sizeStart = 12,
               .sizeEnd = 10,
               .colorStart = kGold,
               .colorEnd = kRed.WithAlpha(0.2f)},
              "Star"};
    // A single particle that stays put and swells from 120 to 220 while fading out; equal lifetime
    // bounds make the pulse last 1.6 s every time.
    case ParticleEffect::Glow:
      return {{.burst = 1,
               .lifetimeMin = 1.6f,
               .lifetimeMax = 1.6f,
               .speedMin = 0,
               .speedMax = 0,
               .sizeStart = 120,
               .sizeEnd = 220,
               .colorStart = kButter.WithAlpha(0.7f),
               .colorEnd = kButter.WithAlpha(0)},
              "Glow"};
    // At 9 flakes a second, each living at most 14 s, about 126 are in the air, so the cap of 160
    // does not thin the fall.
    case ParticleEffect::Snow:
      return {{.rate = 9,
               .lifetimeMin = 11,
               .lifetimeMax = 14,
               .speedMin = 45,
               .speedMax = 70,
               .directionMin = 255,
               .directionMax = 285,
               .sizeStart = 14,
               .sizeEnd = 10,
               .colorStart = kWhite.WithAlpha(0.95f),
               .colorEnd = kWhite.WithAlpha(0.35f),
               .maxParticles = 160,
               .area = {600, 20}},
              "Snowflake"};
  }
  return {{}, "Sparkle"};
}

}  // namespace

namespace {

ParticleWidget& MakeEffect(Node& parent, std::string name, ParticleEffect effect, Vec2 at, int depth, uint64_t seed,
                           std::string_view sprite = {}) {
  Recipe recipe = RecipeOf(effect);
  Node& node = parent.AddChild(std::move(name));
  node.SetPosition(at);
  ParticleWidget& widget = node.Add<ParticleWidget>(
      recipe.settings, "ui", sprite.empty() ? std::string(recipe.sprite) : std::string(sprite), seed);
  widget.SetDepth(depth);
  widget.SetSize({0, 0});
  return widget;
}

}  // namespace

ParticleWidget& AddEffect(Node& parent, std::string_view name, ParticleEffect effect, Vec2 at, int depth) {
  // The seed depends on the effect alone: CoinBurst gets 1 and Snow 7, each time they are made.
  return MakeEffect(parent, std::string(name), effect, at, depth, uint64_t(effect) + 1);
}

ParticleWidget& PlayEffect(Node& parent, ParticleEffect effect, Vec2 at, int depth, std::string_view sprite) {
  // Each effect draws its own particles from the scene's frame count, so a replay of the same taps looks the same.
  uint64_t seed = parent.scene().frame_count() * 2654435761u + static_cast<uint64_t>(effect);
  // The large multiplier keeps the seeds of neighbouring frames apart: frame 1 with Glow (5) gives
  // 2654435766. Two plays of one effect in the same frame share a seed.
  ParticleWidget& widget = MakeEffect(parent, "Particles", effect, at, depth, seed, sprite);
  // Callers must not keep the returned reference past the effect's end, since the node goes then.
  widget.destroy_when_done = true;
  widget.emitter().Play();
  return widget;
}

}  // namespace gh

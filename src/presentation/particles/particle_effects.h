// The game's particle effects by name: coin bursts when a credit lands, the coin that stands in for a sprite at fast
// tapping, Veriduvi sparkles, reward confetti and a soft glow. Any part of the game starts one with PlayEffect.
#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace gh {

class Node;
class ParticleWidget;

enum class ParticleEffect {
  CoinBurst,      // a credit of coins lands on the balance
  CoinTap,        // one coin per tap while tapping fast
  VeriduviBurst,  // a Veriduvi credit lands
  Sparkles,       // something new or precious
  Confetti,       // a reward popup opens
  Glow,           // a slow soft pulse behind a prize
  Snow,           // flakes drifting down through the whole room, until stopped
};

// Starts the effect at a place under parent; its node removes itself when the last particle has died. depth orders
// it among the parent's panel's widgets.
// A sprite given replaces the effect's own, as the coin spray throws hearts on Valentine's day.
ParticleWidget& PlayEffect(Node& parent, ParticleEffect effect, Vec2 at, int depth = 50, std::string_view sprite = {});
// The same effect made ready but not started, and kept when it is done: for one that is started and stopped again.
ParticleWidget& AddEffect(Node& parent, std::string_view name, ParticleEffect effect, Vec2 at, int depth = 50);

}  // namespace gh

// A small particle system: sprites that leave the emitter at a rate or in bursts, fly with a speed and direction
// drawn from ranges, fall with gravity, and change size and colour over their life. The scene steps it with its
// frame time and draws it; the same seed and the same steps give the same particles.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/sprite_ref.h"

namespace gh {

class Renderer;

struct ParticleSettings {
  float rate = 0;      // particles per second while emitting
  int burst = 0;       // particles at once when played
  float duration = 0;  // seconds of emitting at `rate` after Play; 0 until Stop
  float lifetimeMin = 1;
  float lifetimeMax = 1;
  float speedMin = 100;  // units per second
  float speedMax = 100;
  float directionMin = 90;  // degrees, counter-clockwise from the emitter's x axis: 90 is up
  float directionMax = 90;
  Vec2 gravity;          // units per second squared
  float sizeStart = 20;  // the width in units; the height keeps the sprite's proportions
  float sizeEnd = 20;
  Color colorStart = kWhite;
  Color colorEnd = kWhite;
  int maxParticles = 500;
  Vec2 area;  // particles start anywhere in a box of this size round the emitter; zero: at its very point
  SpriteRef sprite;
};

struct Particle {
  Vec2 position;  // in the emitter's own units
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
};

class ParticleEmitter {
 public:
  ParticleEmitter(ParticleSettings settings, uint64_t seed);

  // Emits the burst and starts emitting at the rate.
  void Play();
  // No new particles; those in flight live out their lives.
  void Stop();
  void Clear();
  void Emit(int count);
  void Step(float seconds);
  void Draw(Renderer& renderer, const Transform2D& transform) const;

  bool Emitting() const { return _emitting; }
  bool Alive() const { return _emitting || !_particles.empty(); }
  const std::vector<Particle>& Particles() const { return _particles; }
  ParticleSettings& Settings() { return _settings; }

 private:
  float Uniform(float low, float high);

  ParticleSettings _settings;
  uint64_t _state;
  std::vector<Particle> _particles;
  bool _emitting = false;
  float _emitted = 0;  // the fraction of a particle owed to the rate
  float _time = 0;
};

}  // namespace gh

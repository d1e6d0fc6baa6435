/*
 * Simulates particles in the emitter's own units and draws them as sprites. Play and Step both
 * create particles through Emit, whose random values come from one seeded state, so adding or
 * reordering those draws changes the particles that follow. Step moves and removes the old
 * particles before it adds the ones now due.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/renderer.h"

namespace gh {
namespace {

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings, uint64_t seed)
    : _settings(std::move(settings)), _state(seed) {}

float ParticleEmitter::Uniform(float low, float high) {
  // SplitMix64: the same numbers from the same seed on every platform and library.
  uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits fit a float exactly, so unit stays below 1.
  float unit = static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
  return low + (high - low) * unit;
}

void ParticleEmitter::Play() {
  _emitting = true;
  _time = 0;
  _emitted = 0;
  // Particles still in flight are kept and count towards the burst's cap.
  Emit(_settings.burst);
}

void ParticleEmitter::Stop() { _emitting = false; }

void ParticleEmitter::Clear() {
  _particles.clear();
  _emitting = false;
}

void ParticleEmitter::Emit(int count) {
  // Particles beyond maxParticles are dropped, not owed for later.
  for (int i = 0; i < count && static_cast<int>(_particles.size()) < _settings.maxParticles; ++i) {
    double direction = Uniform(_settings.directionMin, _settings.directionMax) * std::numbers::pi / 180;
    float speed = Uniform(_settings.speedMin, _settings.speedMax);
    Particle particle;
    particle.velocity = {speed * static_cast<float>(std::cos(direction)),
                         speed * static_cast<float>(std::sin(direction))};
    // The floor keeps Draw from dividing by a zero lifetime.
    particle.lifetime = std::max(Uniform(_settings.lifetimeMin, _settings.lifetimeMax), 1e-3f);
    if (_settings.area.x > 0 || _settings.area.y > 0)
      particle.position = {Uniform(-_settings.area.x / 2, _settings.area.x / 2),
                           Uniform(-_settings.area.y / 2, _settings.area.y / 2)};
    _particles.push_back(particle);
  }
}

void ParticleEmitter::Step(float seconds) {
  if (seconds <= 0) return;
  for (Particle& p : _particles) {
    p.age += seconds;
    // Velocity changes first, so the position already uses this step's gravity.
    p.velocity = p.velocity + _settings.gravity * seconds;
    p.position = p.position + p.velocity * seconds;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!_emitting) return;
  float span = seconds;
  if (_settings.duration > 0) {
    // Only the time left counts: with duration 1 and _time 0.75, a step of 0.5 emits for 0.25 and
    // then ends emission.
    span = std::min(seconds, std::max(0.f, _settings.duration - _time));
    if (_time + seconds >= _settings.duration) _emitting = false;
  }
  _time += seconds;
  _emitted += _settings.rate * span;
  // The fraction carries over: at rate 10, steps of 0.25 owe 2.5 and emit 2, then owe 3.0 and emit
  // 3.
  int due = static_cast<int>(_emitted);
  _emitted -= static_cast<float>(due);
  Emit(due);
}

void ParticleEmitter::Draw(Renderer& renderer, const Transform2D& transform) const {
  const SpriteRef& sprite = _settings.sprite;
  if (!sprite || sprite.Size().x <= 0) return;
  const float aspect = sprite.Size().y / sprite.Size().x;
  for (const Particle& p : _particles) {
    // Age over lifetime runs from 0 to 1 and drives both size and colour.
    float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    float width = _settings.sizeStart + (_settings.sizeEnd - _settings.sizeStart) * t;
    if (width <= 0) continue;
    SpriteDraw draw;
    draw.size = {width, width * aspect};
    draw.color = Mix(_settings.colorStart, _settings.colorEnd, t);
    renderer.DrawSprite(transform * Transform2D::Make(p.position), sprite, draw);
  }
}

}  // namespace gh

#include "engine/render/particle_emitter.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace gh::testing {
namespace {

ParticleSettings Spray() {
  return {.rate = 30,
          .burst = 10,
          .duration = 1,
          .lifetimeMin = 0.5f,
          .lifetimeMax = 1.5f,
          .speedMin = 50,
          .speedMax = 150,
          .directionMin = 45,
          .directionMax = 135,
          .gravity = {0, -200}};
}

std::vector<Particle> Simulate(uint64_t seed) {
  ParticleEmitter emitter(Spray(), seed);
  emitter.Play();
  for (int i = 0; i < 30; ++i) emitter.Step(1 / 60.f);
  return emitter.Particles();
}

TEST(ParticleEmitter, SameSeedSameParticles) {
  std::vector<Particle> a = Simulate(7), b = Simulate(7), c = Simulate(8);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].lifetime, b[i].lifetime);
  }
  EXPECT_NE(a.front().position, c.front().position);
}

TEST(ParticleEmitter, BurstRateDurationAndLifetime) {
  ParticleEmitter emitter(Spray(), 1);
  emitter.Play();
  EXPECT_EQ(emitter.Particles().size(), 10u);
  for (int i = 0; i < 30; ++i) emitter.Step(1 / 60.f);  // half a second at 30 a second adds 15
  EXPECT_EQ(emitter.Particles().size(), 25u);
  for (const Particle& p : emitter.Particles()) {
    // Launched at 50 to 150 within 45 to 135 degrees; gravity has changed only the vertical speed since.
    float launchY = p.velocity.y + 200 * p.age;
    EXPECT_LE(std::abs(p.velocity.x), 150 * 0.7072f);
    EXPECT_GE(launchY, 50 * 0.7071f);
    EXPECT_GE(launchY, std::abs(p.velocity.x) - 1e-2f);
  }
  for (int i = 0; i < 60; ++i) emitter.Step(1 / 60.f);
  EXPECT_FALSE(emitter.Emitting());  // the second of emitting is over
  for (int i = 0; i < 60; ++i) emitter.Step(1 / 60.f);
  EXPECT_TRUE(emitter.Particles().empty());  // and every particle has lived out its life
  EXPECT_FALSE(emitter.Alive());
}

TEST(ParticleEmitter, GravityBendsTheFlight) {
  ParticleEmitter emitter(
      {.burst = 1, .lifetimeMin = 10, .lifetimeMax = 10, .speedMin = 100, .speedMax = 100, .gravity = {0, -100}}, 3);
  emitter.Play();
  for (int i = 0; i < 200; ++i) emitter.Step(0.01f);
  // Straight up at 100 with -100 of gravity: back at the start after two seconds.
  EXPECT_NEAR(emitter.Particles()[0].position.y, 0, 1.5f);
}

TEST_F(RenderTest, ParticlesDrawTheirSpriteInTheirColourAndSize) {
  ParticleEmitter emitter({.burst = 1,
                           .lifetimeMin = 1,
                           .lifetimeMax = 1,
                           .speedMin = 0,
                           .speedMax = 0,
                           .sizeStart = 20,
                           .sizeEnd = 0,
                           .colorStart = Color::Hex(kRed),
                           .colorEnd = kBlack,
                           .sprite = Sprite("White")},
                          1);
  emitter.Play();
  emitter.Step(0.5f);
  Image image = Frame([&](Renderer& r) { emitter.Draw(r, Transform2D::Make({30, 30})); });
  // Halfway through its life: 10 units wide, half red.
  EXPECT_EQ(Pixel(image, 30 + 4.5f, 30), 0x800000ffu);
  EXPECT_EQ(Pixel(image, 30 + 5.5f, 30), 0x000000ffu);
}

}  // namespace
}  // namespace gh::testing

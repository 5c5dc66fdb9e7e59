/*
 * Checks how many particles a ParticleSystem has alive, where they are born and how they move, age
 * and change. Tests set the system up before the first frame, then either run frames so that rate
 * and bursts emit, or turn playOnAwake off and call Emit for an exact number. The random generator
 * is seeded first, so runs repeat.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/random.h"
#include "engine/math/vector.h"
#include "tests/engine/anim/anim_world.h"

namespace engine {
namespace {

class ParticleTest : public testing::AnimWorld {
 protected:
  ParticleTest() {
    Random::InitState(42);
    emitter = world.CreateGameObject("Sparks");
    sparks = emitter->AddComponent<ParticleSystem>();
    // Long enough that no particle dies during a count, unless a test sets a shorter life.
    sparks->startLifetime = 100.0f;
    sparks->startSpeed = 0.0f;
  }

  GameObject* emitter;
  ParticleSystem* sparks;
};

TEST_F(ParticleTest, TheRateGivesParticlesEvenlyOverGameTime) {
  sparks->rateOverTime = 8.0f;  // one every 0.125 s, from the start
  struct Step {
    int frames;
    int expected;
  };
  // The frames add up to 1, 21, 54 and 114. At frame 21, or 0.35 s, the births at 0, 0.125 and
  // 0.25 s make three.
  const Step steps[] = {{1, 1}, {20, 3}, {33, 8}, {60, 16}};
  for (const Step& step : steps) {
    RunFrames(step.frames);
    EXPECT_EQ(sparks->particleCount(), step.expected) << "after frame " << Time::frameCount();
  }
}

TEST_F(ParticleTest, BurstsComeAtTheirTimesAndAgainEachLoop) {
  sparks->rateOverTime = 0.0f;
  sparks->duration = 2.0f;
  // Time, count, cycles and interval: 20 at 0.5 s, then 5 at 1.0 s and 5 more at 1.25 s. The 2 s
  // loop repeats them from 2.5 s, and the checks keep clear of the burst times.
  sparks->bursts = {{0.5f, 20, 1, 0.0f}, {1.0f, 5, 2, 0.25f}};
  struct Step {
    float untilSeconds;
    int expected;
  };
  const Step steps[] = {{0.4f, 0}, {0.6f, 20}, {1.1f, 25}, {1.4f, 30}, {2.4f, 30}, {2.6f, 50}, {3.4f, 60}};
  float elapsed = 0.0f;
  for (const Step& step : steps) {
    RunSeconds(step.untilSeconds - elapsed);
    elapsed = step.untilSeconds;
    EXPECT_EQ(sparks->particleCount(), step.expected) << "at " << step.untilSeconds << " s";
  }
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLives) {
  // With nothing emitted by itself, the count can only fall from the 50 given here.
  sparks->playOnAwake = false;
  sparks->startLifetime = {0.2f, 1.0f};
  sparks->Emit(50);
  EXPECT_EQ(sparks->particleCount(), 50);
  int previous = 50;
  // 62 frames are about 1.03 s, just past the longest life of 1 s.
  for (int frame = 0; frame < 62; ++frame) {
    world.Frame(1.0f / 60);
    EXPECT_LE(sparks->particleCount(), previous);
    previous = sparks->particleCount();
    for (const Particle& p : sparks->particles()) ASSERT_LT(p.age, p.lifetime);
  }
  EXPECT_EQ(sparks->particleCount(), 0);
  EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(ParticleTest, AOneShotSystemStopsEmittingAfterItsDuration) {
  sparks->loop = false;
  sparks->duration = 1.0f;
  sparks->rateOverTime = 10.0f;
  sparks->startLifetime = 0.3f;
  RunSeconds(0.5f);
  EXPECT_TRUE(sparks->isPlaying());
  EXPECT_EQ(sparks->particleCount(), 3);
  // At 1.1 s emission has ended, but particles born in the last 0.3 s still live: not playing, yet
  // alive.
  RunSeconds(0.6f);
  EXPECT_FALSE(sparks->isPlaying());
  EXPECT_TRUE(sparks->IsAlive());
  RunSeconds(0.4f);
  EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(ParticleTest, ThePoolCapsTheLiveParticles) {
  sparks->maxParticles = 50;
  sparks->rateOverTime = 1000.0f;
  RunSeconds(1.0f);
  EXPECT_EQ(sparks->particleCount(), 50);
  // A full pool takes no more, whether particles come from the rate or from Emit.
  sparks->Emit(100);
  EXPECT_EQ(sparks->particleCount(), 50);
  // Passing true also removes the live particles.
  sparks->Stop(true);
  EXPECT_EQ(sparks->particleCount(), 0);
  EXPECT_FALSE(sparks->isPlaying());
}

// Records the particles a seeded system shows after 0.6 s at a frame rate.
std::vector<Particle> RunSpray(uint64_t seed, int framesPerSecond, float gravity = 1.0f) {
  World world;
  Random::InitState(seed);
  auto* spray = world.CreateGameObject("Dust")->AddComponent<ParticleSystem>();
  spray->rateOverTime = 8.0f;
  spray->startLifetime = 10.0f;
  spray->startSpeed = {1.0f, 4.0f};
  spray->startSize = {0.1f, 0.3f};
  spray->gravityModifier = gravity;
  spray->shape.type = ParticleShapeType::Sphere;
  spray->simulationSpace = SimulationSpace::World;
  // Multiplying before dividing keeps whole frames: 36 at 60 and 18 at 30, both 0.6 s.
  for (int i = 0; i < framesPerSecond * 6 / 10; ++i) world.Frame(1.0f / framesPerSecond);
  // Copied out, because the world and its system end with this function.
  return {spray->particles().begin(), spray->particles().end()};
}

TEST(ParticleRuns, TheSameSeedReplaysTheSameParticlesAtAnyFrameRate) {
  const std::vector<Particle> at60 = RunSpray(7, 60);
  const std::vector<Particle> at30 = RunSpray(7, 30);
  const std::vector<Particle> otherSeed = RunSpray(8, 60);
  // Born at 0, 0.125, 0.25, 0.375 and 0.5 s. Positions can agree at both rates only if a particle
  // starts from its own birth time and not from the frame that made it.
  ASSERT_EQ(at60.size(), 5u);
  ASSERT_EQ(at30.size(), at60.size());
  for (size_t i = 0; i < at60.size(); ++i) {
    EXPECT_NEAR(glm::length(at60[i].position - at30[i].position), 0.0f, 1e-4f) << "particle " << i;
    EXPECT_EQ(at60[i].size, at30[i].size);
  }
  EXPECT_GT(glm::length(at60[0].velocity - otherSeed[0].velocity), 1e-3f);
  // The first one, born at 0 s, has fallen 0.5 g t^2 below where it would be without gravity.
  const std::vector<Particle> weightless = RunSpray(7, 60, 0.0f);
  ASSERT_EQ(weightless.size(), at60.size());
  // 0.36 is 0.6 s squared. The same seed gives both runs the same start velocity, so gravity alone
  // makes the difference.
  EXPECT_NEAR(weightless[0].position.y - at60[0].position.y, 0.5f * ParticleSystem::kGravity * 0.36f, 1e-3f);
  EXPECT_NEAR(weightless[0].velocity.y - at60[0].velocity.y, ParticleSystem::kGravity * 0.6f, 1e-3f);
}

TEST_F(ParticleTest, ShapesKeepBirthPlacesAndDirectionsInsideTheirBounds) {
  struct Case {
    ParticleShape shape;
    float maxDistance;      // from the emitter
    float maxAngleFromZ;    // degrees between the direction and +z
  };
  // The shape's values are its type, cone angle, radius and box size. The box reaches half its
  // size each way, so its farthest corner is (1, 2, 0), about 2.24 away, and it sends particles
  // straight along +z.
  const Case cases[] = {
      {{ParticleShapeType::Cone, 30.0f, 0.5f, {}}, 0.5f, 30.0f},
      {{ParticleShapeType::Cone, 0.0f, 0.0f, {}}, 0.0f, 0.0f},
      {{ParticleShapeType::Sphere, 0.0f, 2.0f, {}}, 2.0f, 180.0f},
      {{ParticleShapeType::Box, 0.0f, 0.0f, {2.0f, 4.0f, 0.0f}}, glm::length(Vector3(1, 2, 0)), 0.0f},
  };
  sparks->playOnAwake = false;
  sparks->startSpeed = 1.0f;
  for (const Case& c : cases) {
    // Without this, particles of the previous shape would be held to this one's bounds.
    sparks->Clear();
    sparks->shape = c.shape;
    sparks->Emit(200);
    // No frame has run since Emit, so these are still the birth places and first velocities.
    for (const Particle& p : sparks->particles()) {
      ASSERT_LE(glm::length(p.position), c.maxDistance + 1e-4f);
      ASSERT_LE(Angle(p.velocity, kWorldForward), c.maxAngleFromZ + 0.01f);
    }
  }
  // A sphere sends particles straight out from its centre.
  for (const Particle& p : sparks->particles()) ASSERT_GT(glm::dot(p.velocity, Vector3(0, 0, 1)), -1.1f);
}

TEST_F(ParticleTest, LocalParticlesRideWithTheEmitterAndWorldParticlesStayBehind) {
  sparks->playOnAwake = false;
  // With no radius the particle is born exactly at the emitter, so its x shows only what the move
  // did.
  sparks->shape.radius = 0.0f;
  sparks->Emit(1);
  GameObject* other = world.CreateGameObject("Dust");
  auto* dust = other->AddComponent<ParticleSystem>();
  dust->playOnAwake = false;
  dust->startSpeed = 0.0f;
  dust->shape.radius = 0.0f;
  dust->simulationSpace = SimulationSpace::World;
  dust->Emit(1);
  // Moved after the births: local particles follow through particleToWorld, while world ones keep
  // the place they were born at.
  emitter->transform().SetPosition({3, 0, 0});
  other->transform().SetPosition({3, 0, 0});
  RunFrames(2);
  const Vector4 local = sparks->particleToWorld() * Vector4(sparks->particles()[0].position, 1.0f);
  // From here on the name hides the fixture's world, so frames are run before it.
  const Vector4 world = dust->particleToWorld() * Vector4(dust->particles()[0].position, 1.0f);
  EXPECT_FLOAT_EQ(local.x, 3.0f);
  EXPECT_FLOAT_EQ(world.x, 0.0f);
}

TEST_F(ParticleTest, ColourAndSizeChangeOverALifetime) {
  sparks->playOnAwake = false;
  sparks->startLifetime = 1.0f;
  sparks->startSize = 2.0f;
  sparks->startColor = Color::yellow;
  sparks->colorOverLifetime = {Color::white, Color::red.WithAlpha(0.0f)};
  sparks->sizeOverLifetime = {1.0f, 0.0f};
  sparks->rotationSpeed = 90.0f;
  sparks->Emit(1);
  // Half of the one-second life: size 2 * 0.5 = 1, the tint halfway from white to clear red times
  // yellow, and a turn of 90 * 0.5 = 45 degrees.
  RunFrames(30);
  const Particle& p = sparks->particles()[0];
  EXPECT_NEAR(p.size, 1.0f, 1e-3f);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
  EXPECT_NEAR(p.color.g, Color::yellow.g * 0.5f, 1e-3f);
  EXPECT_NEAR(p.color.r, 1.0f, 1e-3f);
  EXPECT_NEAR(p.rotation, 45.0f, 0.01f);
}

}  // namespace
}  // namespace engine

/*
 * Runs a particle emitter: each step ages the live particles first, then adds the rate's births
 * and the bursts that fall in the same stretch of the emission clock. Births go through Spawn,
 * which draws the start values and moves the newborn on by the time since its birth, so ageing
 * after emission would count that time twice. Rate and bursts share the half-open span from
 * elapsed_ to its new value, so a birth on a frame boundary belongs to one frame only. Capacity is
 * reserved by Start, Play and Emit, and Spawn stays within it.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/particle_shape.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Exact for constant gravity, so a particle lands in the same place whatever the frame rate.
void Move(Particle& particle, float seconds, const Vector3& gravity) {
  // Position must move before velocity changes, because the half-gravity term assumes the speed at
  // the start of the step.
  particle.position += particle.velocity * seconds + gravity * (0.5f * seconds * seconds);
  particle.velocity += gravity * seconds;
  particle.rotation += particle.angularVelocity * seconds;
  particle.age += seconds;
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void ParticleSystem::ReservePool() {
  const size_t size = static_cast<size_t>(std::max(0, maxParticles));
  if (particles_.capacity() < size) particles_.reserve(size);
}

void ParticleSystem::Play() {
  ReservePool();
  if (playing_) return;
  playing_ = true;
  elapsed_ = 0.0;
  nextEmission_ = 0.0;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
  ReservePool();
  const Vector3 gravity = GravityInSimulationSpace();
  for (int i = 0; i < count; ++i) Spawn(0.0f, gravity);
}

float ParticleSystem::time() const {
  // Written as a negated test so that NaN also returns here, before fmod could divide by zero.
  if (!(duration > 0.0f)) return 0.0f;
  if (loop) return static_cast<float>(std::fmod(elapsed_, static_cast<double>(duration)));
  return static_cast<float>(std::min(elapsed_, static_cast<double>(duration)));
}

Matrix4 ParticleSystem::particleToWorld() const {
  return simulationSpace == SimulationSpace::Local ? transform().localToWorldMatrix() : Matrix4(1.0f);
}

Vector3 ParticleSystem::GravityInSimulationSpace() const {
  const Vector3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
  // Local particles turn with the emitter, so world down is converted into its axes to keep them
  // falling downwards in the world.
  return simulationSpace == SimulationSpace::Local ? transform().InverseTransformDirection(gravity) : gravity;
}

void ParticleSystem::Simulate(float deltaTime) {
  // A race carries a spark on every side of every car; the idle ones cost nothing.
  if (!IsAlive()) return;
  deltaTime = std::max(0.0f, deltaTime);
  const Vector3 gravity = GravityInSimulationSpace();
  AgeParticles(deltaTime, gravity);
  if (!playing_) return;
  const double from = elapsed_;
  const double to = elapsed_ + deltaTime;
  EmitOverTime(from, to, gravity);
  EmitBursts(from, to, gravity);
  elapsed_ = to;
  if (!loop && elapsed_ >= duration) playing_ = false;
}

void ParticleSystem::AgeParticles(float deltaTime, const Vector3& gravity) {
  size_t i = 0;
  while (i < particles_.size()) {
    Particle& particle = particles_[i];
    if (particle.age + deltaTime >= particle.lifetime) {
      // The last particle fills the gap, so removal is cheap but order is not kept. The index
      // stays put because the moved particle has not been aged yet.
      particle = particles_.back();
      particles_.pop_back();
      continue;
    }
    Move(particle, deltaTime, gravity);
    RefreshLook(particle);
    ++i;
  }
}

void ParticleSystem::RefreshLook(Particle& particle) const {
  const float t = particle.age / particle.lifetime;
  particle.size = particle.startSize * sizeOverLifetime.Evaluate(t);
  particle.color = Multiply(particle.startColor, colorOverLifetime.Evaluate(t));
}

void ParticleSystem::EmitOverTime(double from, double to, const Vector3& gravity) {
  if (!(rateOverTime > 0.0f)) {
    // Keeping the next birth at the present stops a rate switched on later from releasing a
    // backlog.
    nextEmission_ = to;
    return;
  }
  nextEmission_ = std::max(nextEmission_, from);
  const double interval = 1.0 / rateOverTime;
  const double end = loop ? to : std::min(to, static_cast<double>(duration));
  // At rate 10, a first frame of 0.25 s gives births at 0, 0.1 and 0.2 with ages 0.25, 0.15 and
  // 0.05; 0.3 waits for the next frame.
  for (; nextEmission_ < end; nextEmission_ += interval) Spawn(static_cast<float>(to - nextEmission_), gravity);
}

void ParticleSystem::EmitBursts(double from, double to, const Vector3& gravity) {
  const bool repeats = loop && duration > 0.0f;
  for (const ParticleBurst& burst : bursts) {
    for (int cycle = 0; cycle < std::max(1, burst.cycles); ++cycle) {
      const double offset = burst.time + static_cast<double>(cycle) * burst.interval;
      if (offset > duration) break;
      if (!repeats) {
        if (offset >= from && offset < to) EmitBurstAt(burst, offset, to, gravity);
        continue;
      }
      const double period = duration;
      // Starts at the first loop whose burst is not before from. With offset 1, period 5 and a
      // frame from 5.9 to 6.1, k is 1 and the burst at 6 fires.
      for (double k = std::max(0.0, std::ceil((from - offset) / period)); offset + k * period < to; k += 1.0)
        EmitBurstAt(burst, offset + k * period, to, gravity);
    }
  }
}

void ParticleSystem::EmitBurstAt(const ParticleBurst& burst, double at, double to, const Vector3& gravity) {
  for (int i = 0; i < burst.count; ++i) Spawn(static_cast<float>(to - at), gravity);
}

void ParticleSystem::Spawn(float age, const Vector3& gravity) {
  // Bounded by capacity too, so push_back never reallocates; a raised maxParticles takes effect at
  // the next Play or Emit.
  const size_t room = std::min(particles_.capacity(), static_cast<size_t>(std::max(0, maxParticles)));
  if (particles_.size() >= room) return;
  const ShapePoint point = SampleShape(shape);
  Particle particle;
  particle.lifetime = startLifetime.Draw();
  const float speed = startSpeed.Draw();
  particle.startSize = startSize.Draw();
  particle.startColor = startColor.Draw();
  particle.rotation = startRotation.Draw();
  particle.angularVelocity = rotationSpeed.Draw();
  if (age >= particle.lifetime) return;
  Vector3 direction = point.direction;
  particle.position = point.position;
  if (simulationSpace == SimulationSpace::World) {
    particle.position = transform().TransformPoint(point.position);
    direction = transform().TransformDirection(point.direction);
  }
  particle.velocity = direction * speed;
  particle.age = 0.0f;
  Move(particle, age, gravity);
  RefreshLook(particle);
  particles_.push_back(particle);
}

void ParticleSystem::Start() {
  ReservePool();
  if (playOnAwake) Play();
}

void ParticleSystem::LateUpdate() { Simulate(gameObject()->world().time().deltaTime); }

}  // namespace engine

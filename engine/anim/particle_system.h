// CPU particles for sparks, bursts and dust: an emitter with a shape, a rate over time and
// timed bursts, and a fixed pool of live particles that a renderer draws as sprites.
//
// Simulation is in game seconds and exact for constant gravity, and particles born
// during a frame are aged by the part of the frame after their birth, so counts and
// positions do not depend on the frame rate. The pool is made when the system plays;
// steady frames allocate nothing.
#pragma once

#include <span>
#include <vector>

#include "engine/anim/particle_types.h"
#include "engine/core/component.h"

namespace engine {

class ParticleSystem final : public Behaviour<ParticleSystem> {
 public:
  static constexpr float kGravity = 9.81f;  // what a gravity modifier of one pulls with, downwards

  bool playOnAwake = true;  // starts playing when the component starts
  bool loop = true;         // restarts the emission cycle after duration
  float duration = 5.0f;    // seconds of one emission cycle
  float rateOverTime = 10.0f;  // particles per second while playing
  std::vector<ParticleBurst> bursts;
  FloatRange startLifetime{5.0f};  // seconds
  FloatRange startSpeed{5.0f};     // units per second along the shape's direction
  FloatRange startSize{1.0f};
  FloatRange startRotation{0.0f};  // degrees
  FloatRange rotationSpeed{0.0f};  // degrees per second
  ColorRange startColor{Color::white};
  ParticleShape shape;
  float gravityModifier = 0.0f;
  ColorGradient colorOverLifetime;
  SizeGradient sizeOverLifetime;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 1000;  // the pool's size; births beyond it are skipped

  // Starts the emission cycle from its beginning, unless already playing.
  void Play();
  // Ends emission; live particles finish their lives unless clear is set.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Adds count particles now, playing or not.
  void Emit(int count);
  // Runs the system on by deltaTime seconds: the component does this after Update.
  void Simulate(float deltaTime);

  bool isPlaying() const { return playing_; }
  // Playing, or still showing particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  // Seconds into the current emission cycle.
  float time() const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  std::span<const Particle> particles() const { return particles_; }
  // Takes particle positions to world space: the emitter's matrix in local space, else identity.
  Matrix4 particleToWorld() const;

  void Start() override;
  void LateUpdate() override;

 private:
  void ReservePool();
  Vector3 GravityInSimulationSpace() const;
  void AgeParticles(float deltaTime, const Vector3& gravity);
  void EmitOverTime(double from, double to, const Vector3& gravity);
  void EmitBursts(double from, double to, const Vector3& gravity);
  void EmitBurstAt(const ParticleBurst& burst, double at, double to, const Vector3& gravity);
  void Spawn(float age, const Vector3& gravity);
  void RefreshLook(Particle& particle) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  double elapsed_ = 0.0;     // seconds since Play, across loops
  double nextEmission_ = 0.0;  // when the rate next gives a particle, on the same clock
};

}  // namespace engine

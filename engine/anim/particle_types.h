// The settings and the live record of CPU particles: value ranges drawn from the game's
// one random generator, emitter shapes, bursts and two-point changes over a lifetime.
#pragma once

#include "engine/core/random.h"
#include "engine/math/types.h"

namespace engine {

// A value that is either constant (min equal to max) or drawn between min and max.
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;

  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}
  FloatRange(float low, float high) : min(low), max(high) {}
  // A constant takes nothing from the generator, so adding one keeps other draws in step.
  float Draw() const { return min == max ? min : Random::Range(min, max); }
};

// A colour that is either constant or a random blend between two colours.
struct ColorRange {
  Color min = Color::white;
  Color max = Color::white;

  ColorRange() = default;
  ColorRange(Color value) : min(value), max(value) {}
  ColorRange(Color low, Color high) : min(low), max(high) {}
  Color Draw() const { return min == max ? min : Lerp(min, max, Random::value()); }
};

// Colour multiplier from a particle's birth (start) to its death (end).
struct ColorGradient {
  Color start = Color::white;
  Color end = Color::white;
  Color Evaluate(float t) const { return Lerp(start, end, t); }
};

// Size multiplier from a particle's birth (start) to its death (end).
struct SizeGradient {
  float start = 1.0f;
  float end = 1.0f;
  float Evaluate(float t) const { return start + (end - start) * t; }
};

enum class ParticleShapeType {
  Cone,    // from a disc facing +z, directions spread up to the angle from +z
  Sphere,  // from inside a ball, straight outwards
  Box,     // from inside a box, along +z
};

struct ParticleShape {
  ParticleShapeType type = ParticleShapeType::Cone;
  float angle = 25.0f;                      // cone spread from +z, degrees
  float radius = 1.0f;                      // cone disc or ball radius
  Vector3 boxSize{1.0f, 1.0f, 1.0f};        // box edge lengths
};

// count particles at time seconds into each loop, repeated cycles times interval apart.
struct ParticleBurst {
  float time = 0.0f;
  int count = 10;
  int cycles = 1;
  float interval = 0.01f;
};

enum class SimulationSpace {
  Local,  // particles move with the emitter: positions are in its local space
  World,  // particles stay where they were born: positions are world positions
};

// One live particle. The first four fields are what a renderer draws.
struct Particle {
  Vector3 position{0.0f};  // in the system's simulation space
  float size = 1.0f;       // edge length of the sprite, world units
  Color color;             // start colour times the colour over lifetime
  float rotation = 0.0f;   // sprite turn about the view axis, degrees

  Vector3 velocity{0.0f};        // units per second, simulation space
  float age = 0.0f;              // seconds since birth
  float lifetime = 1.0f;         // seconds it lives
  float startSize = 1.0f;
  Color startColor;
  float angularVelocity = 0.0f;  // degrees per second
};

}  // namespace engine

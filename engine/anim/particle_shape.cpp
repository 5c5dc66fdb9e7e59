#include "engine/anim/particle_shape.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/math/vector.h"

namespace engine {
namespace {

// A point spread evenly over the unit disc in the xy plane.
Vector3 UnitDiscPoint() {
  const float distance = std::sqrt(Random::value());
  const float turn = Random::Range(0.0f, 2.0f * kPi);
  return {distance * std::cos(turn), distance * std::sin(turn), 0.0f};
}

Vector3 UnitSphereDirection() {
  const float z = Random::Range(-1.0f, 1.0f);
  const float turn = Random::Range(0.0f, 2.0f * kPi);
  const float ring = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
  return {ring * std::cos(turn), ring * std::sin(turn), z};
}

}  // namespace

ShapePoint SampleShape(const ParticleShape& shape) {
  ShapePoint point;
  switch (shape.type) {
    case ParticleShapeType::Cone: {
      // The disc point sets both where the particle starts and how far it leans out, so
      // the spray widens evenly from the rim of the disc.
      const Vector3 disc = UnitDiscPoint();
      const float spread = std::tan(Clamp(shape.angle, 0.0f, 89.0f) * kDegreesToRadians);
      point.position = disc * shape.radius;
      point.direction = NormalizeOrZero(kWorldForward + disc * spread);
      break;
    }
    case ParticleShapeType::Sphere:
      point.direction = UnitSphereDirection();
      point.position = point.direction * (shape.radius * std::cbrt(Random::value()));
      break;
    case ParticleShapeType::Box:
      point.position = {Random::Range(-0.5f, 0.5f) * shape.boxSize.x, Random::Range(-0.5f, 0.5f) * shape.boxSize.y,
                        Random::Range(-0.5f, 0.5f) * shape.boxSize.z};
      break;
  }
  return point;
}

}  // namespace engine

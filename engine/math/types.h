// The engine's basic value types: plain GLM vectors, quaternions and matrices under the
// names the game code uses, plus a colour and a ray.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Left-handed frame: x right, y up, z forward. Everything is plain GLM so that GLM's
// operators and functions work on it directly.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// GLM leaves quaternions uninitialised by default; spell identity out where it is meant.
inline constexpr Quaternion kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector3 kWorldUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kWorldForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kWorldRight{1.0f, 0.0f, 0.0f};

// Linear RGBA colour, each channel nominally in 0..1.
struct Color {
  float r = 0.0f;  // red
  float g = 0.0f;  // green
  float b = 0.0f;  // blue
  float a = 1.0f;  // opacity: 0 is invisible

  static const Color white;
  static const Color black;
  static const Color gray;
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color yellow;
  static const Color clear;

  constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// Channel-wise blend, t clamped to 0..1.
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  const float k = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
          from.a + (to.a - from.a) * k};
}

// A half line. The direction is normalised on construction so that distances along the
// ray are world distances; a zero direction stays zero and hits nothing.
struct Ray {
  Vector3 origin{0.0f};     // where the ray starts
  Vector3 direction{0.0f};  // unit length, or zero for a degenerate ray

  Ray() = default;
  Ray(const Vector3& start, const Vector3& towards) : origin(start) {
    const float length = glm::length(towards);
    direction = length > 0.0f ? towards / length : Vector3(0.0f);
  }

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine

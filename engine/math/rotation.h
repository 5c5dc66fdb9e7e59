// Rotations as the game thinks of them: Euler angles in degrees, axis-angle, "look along
// this direction", and the local axes of a rotation in the left-handed frame.
#pragma once

#include "engine/math/types.h"
// GLM turns a Vector3 into a Quaternion (read as Euler radians) without being asked, so
// the vector overload of Angle must be visible wherever the quaternion one is.
#include "engine/math/vector.h"

namespace engine {

// Euler angles in degrees, applied roll (about z) first, then pitch (about x), then yaw
// (about y). Positive yaw turns forward towards right; positive pitch tips the nose down.
Quaternion Euler(float pitchDegrees, float yawDegrees, float rollDegrees);
inline Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

// The Euler angles that rebuild rotation, each in [0, 360). At pitch ±90 (where yaw and
// roll turn about the same axis) roll reads back as 0 and yaw carries the whole turn.
Vector3 EulerAngles(const Quaternion& rotation);

Quaternion AngleAxis(float degrees, const Vector3& axis);

// The rotation whose local +z is forward and whose local +y is as close to up as the
// forward allows. A zero forward gives identity; a forward along up keeps the turn smallest.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kWorldUp);

// Smallest rotation that turns one direction into another.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

// Spherical blend along the shorter arc; Slerp clamps t to 0..1.
Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

// Normalised linear blend along the shorter arc: cheaper than Slerp and as good for the
// small steps of a frame; t clamped to 0..1.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);

// Turns from towards to by at most maxDegrees.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

// Angle in degrees of the turn between two rotations, 0..180.
float Angle(const Quaternion& a, const Quaternion& b);

inline Vector3 Forward(const Quaternion& rotation) { return rotation * kWorldForward; }
inline Vector3 Right(const Quaternion& rotation) { return rotation * kWorldRight; }
inline Vector3 Up(const Quaternion& rotation) { return rotation * kWorldUp; }
inline Quaternion Inverse(const Quaternion& rotation) { return glm::inverse(rotation); }

}  // namespace engine

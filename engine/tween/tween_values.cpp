/*
 * Carries values between a tween record and the transform or callables it drives, using a vec4 as
 * the common layout: a float or a single axis sits in x, a position or scale in xyz, a rotation in
 * xyzw. ReadValue fetches the present value in that layout, WriteValue eases between the record's
 * two ends and stores the result, and AddOffset and BeginNextIncrement work out new ends. Paths
 * differ: their points live in the record's extras, and writing one uses those instead of from and
 * to.
 */
#include "engine/tween/tween_values.h"

#include "engine/math/rotation.h"

namespace engine::tweening {
namespace {

// Exact at both ends (a * 0 + b * 1 is b), so a tween lands on its end value to the bit.
glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float e) { return a * (1.0f - e) + b * e; }

glm::quat MixRotation(const glm::quat& a, const glm::quat& b, float e) {
  // The ends are returned as they are, because slerp and normalize may round and leave the
  // rotation a hair off its target.
  if (e == 0.0f) return a;
  if (e == 1.0f) return b;
  return glm::normalize(glm::slerp(a, b, e));
}

void WriteVector(Record& record, Transform& transform, const glm::vec4& value) {
  const bool position = record.kind == Kind::LocalPosition;
  glm::vec3 written(value);
  if (record.axis >= 0) {
    // Only one axis is ours: the others may be moved by someone else meanwhile.
    written = position ? transform.localPosition() : transform.localScale();
    // A single axis travels in x whichever axis it is: axis 1 with value 5 over (1, 2, 3) writes
    // (1, 5, 3).
    written[record.axis] = value.x;
  }
  if (position) {
    transform.SetLocalPosition(written);
  } else {
    transform.SetLocalScale(written);
  }
}

void WritePath(Record& record, Transform& transform, float share, bool backwards) {
  const glm::vec3 position = record.extras->path.PointAt(share);
  // Written as a negation so that a NaN look-ahead also takes this branch and only moves the
  // object.
  if (!(record.lookAhead > 0.0f)) {
    transform.SetLocalPosition(position);
    return;
  }
  // A backward loop travels towards share 0, so at share 0.5 a look-ahead of 0.1 aims at 0.4
  // instead of 0.6.
  const float ahead = backwards ? share - record.lookAhead : share + record.lookAhead;
  glm::vec3 direction = record.extras->path.PointAt(ahead) - position;
  const auto& points = record.extras->path.points();
  if (points.size() >= 2 && (ahead >= 1.0f || ahead <= 0.0f)) {
    // At the very end there is nothing ahead: keep facing along the last segment travelled.
    direction = backwards ? points[0] - points[1] : points[points.size() - 1] - points[points.size() - 2];
  }
  // Flattened before the length test, so a purely vertical stretch counts as no direction.
  if (record.pathMode == PathMode::Horizontal) direction.y = 0.0f;
  // With nowhere to face (a path folding back on itself) the object keeps its heading.
  const bool hasDirection = glm::dot(direction, direction) > 1e-12f;
  transform.SetLocalPositionAndRotation(position, hasDirection ? LookRotation(direction) : transform.localRotation());
}

}  // namespace

glm::vec4 FromRotation(const glm::quat& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
glm::quat ToRotation(const glm::vec4& packed) { return glm::quat(packed.w, packed.x, packed.y, packed.z); }

glm::vec4 ReadValue(Record& record, Transform* transform) {
  switch (record.kind) {
    case Kind::Float: return glm::vec4(record.extras->getter ? record.extras->getter() : 0.0f, 0, 0, 0);
    case Kind::LocalRotation: return FromRotation(transform->localRotation());
    case Kind::LocalPosition:
    case Kind::LocalScale:
    case Kind::LocalPath: {
      const glm::vec3 v = record.kind == Kind::LocalScale ? transform->localScale() : transform->localPosition();
      return record.axis < 0 ? glm::vec4(v, 0.0f) : glm::vec4(v[record.axis], 0, 0, 0);
    }
    case Kind::Interval:
    case Kind::Sequence: break;
  }
  return glm::vec4(0.0f);
}

void WriteValue(Record& record, Transform* transform, int64_t loop, float t) {
  // Loops count from 0, so 1, 3, 5 run backwards. Swapping the ends leaves the ease itself running
  // forwards in both directions.
  const bool backwards = record.loopType == LoopType::Yoyo && loop % 2 == 1;
  const float e = Evaluate(record.ease, t);
  const glm::vec4& a = backwards ? record.to : record.from;
  const glm::vec4& b = backwards ? record.from : record.to;
  switch (record.kind) {
    case Kind::Float:
      if (record.setter) record.setter(Mix(a, b, e).x);
      return;
    case Kind::LocalPosition:
    case Kind::LocalScale: WriteVector(record, *transform, Mix(a, b, e)); return;
    case Kind::LocalRotation: transform->SetLocalRotation(MixRotation(ToRotation(a), ToRotation(b), e)); return;
    // A path has no ends to swap, so the eased progress is mirrored: 0.25 on a backward loop is
    // share 0.75.
    case Kind::LocalPath: WritePath(record, *transform, backwards ? 1.0f - e : e, backwards); return;
    case Kind::Interval:
    case Kind::Sequence: return;
  }
}

glm::vec4 AddOffset(const Record& record, const glm::vec4& start, const glm::vec4& offset) {
  // Multiplying on the right turns about the axes as start has already turned them; adding the
  // components would not combine two rotations.
  if (record.kind == Kind::LocalRotation) return FromRotation(ToRotation(start) * ToRotation(offset));
  return start + offset;
}

void BeginNextIncrement(Record& record) {
  if (record.kind == Kind::LocalPath) {
    const auto& points = record.extras->path.points();
    // Moving by last point minus first puts the new start on the old end.
    if (points.size() >= 2) record.extras->path.Shift(points.back() - points.front());
    return;
  }
  if (record.kind == Kind::LocalRotation) {
    const glm::quat from = ToRotation(record.from);
    const glm::quat to = ToRotation(record.to);
    record.from = record.to;
    // The turn made by this loop is applied once more on top of its end, so 0 to 90 degrees
    // becomes 90 to 180. Normalizing keeps rounding errors from building up over many loops.
    record.to = FromRotation(glm::normalize((to * glm::inverse(from)) * to));
    return;
  }
  // Taken before from is overwritten: 2 to 5 has change 3 and becomes 5 to 8.
  const glm::vec4 change = record.to - record.from;
  record.from = record.to;
  record.to += change;
}

}  // namespace engine::tweening

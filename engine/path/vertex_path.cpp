// The track path as vertices with arc lengths. Sections, in order: building from the Bezier
// shape (sampling segments, adding vertices, the finishing tables); resolving a distance and
// locating it; point, rotation and frame at a distance and at a time; closest distance.
#include "engine/path/vertex_path.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/math/vector.h"

namespace engine {
namespace {

// Points closer than this are one point: the road never has a zero-length segment.
constexpr float kSamePoint = 1e-6f;
// Arc length inside a Bezier segment is measured on a polyline this much finer than the
// vertex spacing.
constexpr float kMeasureStepsPerVertex = 10.0f;
// Twice as many buckets as segments keeps the walk from a bucket's first segment short.
constexpr int kBucketsPerSegment = 2;

// The result is not unit length and can still be zero where the points around t coincide;
// AddVertex normalises it and deals with zero.
Vector3 TangentOnSegment(const BezierPath& shape, int segment, float t) {
  const Vector3 derivative = shape.DerivativeOnSegment(segment, t);
  if (glm::dot(derivative, derivative) > 1e-12f) return derivative;
  // A handle lying on its anchor makes a cusp there; the curve still has a direction.
  const float step = 1e-3f;
  // Clamping makes the difference one-sided at the ends: at t = 0 it runs from 0 to 0.001, so the
  // curve is not evaluated outside 0..1.
  return shape.PointOnSegment(segment, std::min(t + step, 1.0f)) -
         shape.PointOnSegment(segment, std::max(t - step, 0.0f));
}

}  // namespace

VertexPath::VertexPath(const BezierPath& shape, float maxSpacing) { Build(shape, maxSpacing); }

// The vectors keep their capacity for the next Build. The tree is left alone here because Finish
// rebuilds it on both of its paths.
void VertexPath::Clear() {
  points_.clear();
  rotations_.clear();
  distances_.clear();
  samples_.clear();
  anchorDistances_.clear();
  bucketSegments_.clear();
  bucketsPerUnit_ = 0.0f;
  length_ = 0.0f;
  inverseLength_ = 0.0f;
  runningLength_ = 0.0;
}

void VertexPath::Build(const BezierPath& shape, float maxSpacing) {
  Clear();
  maxSpacing = std::max(maxSpacing, 1e-3f);
  for (int segment = 0; segment < shape.segmentCount(); ++segment) {
    const Vector3& anchor = shape.anchor(segment).position;
    // SampleSegment leaves out its end point, so the last vertex lies short of this anchor and the
    // gap is added. On a straight 10-unit segment cut into three, the last vertex is at 6.67 and
    // the next anchor gets 6.67 + 3.33 = 10.
    anchorDistances_.push_back(
        points_.empty()
            ? 0.0f
            : static_cast<float>(runningLength_ + glm::distance(points_.back(), anchor)));
    SampleSegment(shape, segment, maxSpacing);
  }
  if (points_.empty() && shape.anchorCount() > 0) {
    // One anchor, or all of them in one place: the road is a single point.
    AddVertex(shape.anchor(0).position, kWorldForward, shape.anchor(0).up);
    // Overwrites what the loop pushed, so there is one entry per anchor however many segments were
    // visited.
    anchorDistances_.assign(static_cast<size_t>(shape.anchorCount()), 0.0f);
  }
  Finish();
}

// Adds vertices evenly spaced by arc length, from the segment's start up to but not including its
// end, which the next segment adds as its own start.
void VertexPath::SampleSegment(const BezierPath& shape, int segment, float maxSpacing) {
  const std::array<Vector3, 4> controls = shape.SegmentControlPoints(segment);
  // A Bezier curve is never longer than its control polygon, so this is an upper bound on the
  // length before anything is measured. At a spacing of 0.25, a polygon of 20 gives 20 * 10 / 0.25
  // = 800 measuring steps.
  const float polygonLength = glm::distance(controls[0], controls[1]) +
                              glm::distance(controls[1], controls[2]) +
                              glm::distance(controls[2], controls[3]);
  if (polygonLength < kSamePoint) return;
  const int steps =
      std::clamp(static_cast<int>(std::ceil(polygonLength * kMeasureStepsPerVertex / maxSpacing)),
                 16, 1 << 20);
  arcLengths_.resize(static_cast<size_t>(steps) + 1);
  arcLengths_[0] = 0.0f;
  Vector3 previous = controls[0];
  for (int step = 1; step <= steps; ++step) {
    const Vector3 current =
        shape.PointOnSegment(segment, static_cast<float>(step) / static_cast<float>(steps));
    arcLengths_[static_cast<size_t>(step)] =
        arcLengths_[static_cast<size_t>(step) - 1] + glm::distance(previous, current);
    previous = current;
  }
  const float curveLength = arcLengths_.back();
  if (curveLength < kSamePoint) return;

  // Rounding up keeps pieces within maxSpacing: a curve of 10 at spacing 4 becomes three pieces of
  // 3.33, not two of 5.
  const int pieces = std::max(1, static_cast<int>(std::ceil(curveLength / maxSpacing)));
  const Vector3 upAtStart = shape.anchor(segment).up;
  const Vector3 upAtEnd = shape.anchor((segment + 1) % shape.anchorCount()).up;
  // Kept across pieces because the targets only grow, so the table is walked once per segment.
  size_t step = 0;
  for (int piece = 0; piece < pieces; ++piece) {
    const float share = static_cast<float>(piece) / static_cast<float>(pieces);
    const float target = curveLength * share;
    while (step + 1 < static_cast<size_t>(steps) && arcLengths_[step + 1] < target) ++step;
    const float span = arcLengths_[step + 1] - arcLengths_[step];
    const float within = span > 0.0f ? (target - arcLengths_[step]) / span : 0.0f;
    // Turns a length back into a curve parameter: with 16 steps, a target halfway between entries
    // 4 and 5 gives t = 4.5 / 16 = 0.281. Equal steps in t would bunch vertices where the curve
    // moves slowly.
    const float t = (static_cast<float>(step) + within) / static_cast<float>(steps);
    AddVertex(shape.PointOnSegment(segment, t), TangentOnSegment(shape, segment, t),
              glm::mix(upAtStart, upAtEnd, share));
  }
}

void VertexPath::AddVertex(const Vector3& point, const Vector3& tangent, const Vector3& up) {
  // Dropping the repeat here keeps points_, rotations_ and distances_ the same size, as the three
  // pushes below happen together or not at all.
  if (!points_.empty() && glm::distance(points_.back(), point) < kSamePoint) return;
  Vector3 forward = NormalizeOrZero(tangent);
  if (forward == Vector3(0.0f))
    forward = rotations_.empty() ? kWorldForward : Forward(rotations_.back());
  Vector3 normal = NormalizeOrZero(ProjectOnPlane(up, forward));
  // Where the road runs along its own up (a loop's vertical), keep the last vertex's up.
  if (normal == Vector3(0.0f) && !rotations_.empty()) {
    normal = NormalizeOrZero(ProjectOnPlane(Up(rotations_.back()), forward));
  }
  Quaternion rotation = LookRotation(forward, normal == Vector3(0.0f) ? up : normal);
  // Neighbours in the same hemisphere blend along the short arc without a sign test.
  if (!rotations_.empty() && glm::dot(rotation, rotations_.back()) < 0.0f) rotation = -rotation;
  // Must come before the push, while back() is still the previous vertex.
  if (!points_.empty()) runningLength_ += glm::distance(points_.back(), point);
  distances_.push_back(static_cast<float>(runningLength_));
  points_.push_back(point);
  rotations_.push_back(rotation);
}

void VertexPath::Finish() {
  // The road may end where it began; keeping that vertex would give the closing segment no length.
  if (points_.size() > 1 && glm::distance(points_.back(), points_.front()) < kSamePoint) {
    points_.pop_back();
    rotations_.pop_back();
    distances_.pop_back();
  }
  const int count = vertexCount();
  if (count == 0) {
    // Without this the tree would still hold the previous shape and closest-point queries would
    // answer from it.
    tree_.Build(points_);
    return;
  }
  const double closing = glm::distance(points_.back(), points_.front());
  length_ = static_cast<float>(static_cast<double>(distances_.back()) + closing);
  inverseLength_ = length_ > 0.0f ? 1.0f / length_ : 0.0f;
  // This extra entry lets the closing segment read its end distance at index segment + 1, like the
  // others.
  distances_.push_back(length_);
  for (int vertex = 0; vertex < count; ++vertex) {
    const size_t i = static_cast<size_t>(vertex);
    samples_.push_back({points_[i], distances_[i], rotations_[i]});
  }
  // Going once round can leave the last rotation in the opposite hemisphere to the first. Only
  // this copy is flipped, so the first sample still agrees with the second.
  Quaternion closingRotation = rotations_.front();
  if (glm::dot(closingRotation, rotations_.back()) < 0.0f) closingRotation = -closingRotation;
  samples_.push_back({points_.front(), length_, closingRotation});
  // Each bucket stores the segment containing its start. With vertices at 0, 2, 5 and 9 on a road
  // of 10, the eight buckets are 1.25 wide and hold segments 0, 0, 1, 1, 2, 2, 2, 2.
  const int buckets = std::max(1, count * kBucketsPerSegment);
  bucketsPerUnit_ = length_ > 0.0f ? static_cast<float>(buckets) / length_ : 0.0f;
  bucketSegments_.resize(static_cast<size_t>(buckets));
  int segment = 0;
  for (int bucket = 0; bucket < buckets; ++bucket) {
    const float start = length_ * static_cast<float>(bucket) / static_cast<float>(buckets);
    while (segment + 1 < count && distances_[static_cast<size_t>(segment) + 1] <= start) ++segment;
    bucketSegments_[static_cast<size_t>(bucket)] = segment;
  }
  tree_.Build(points_);
}

float VertexPath::ResolveDistance(float distance, EndOfPathInstruction instruction) const {
  if (!(length_ > 0.0f)) return 0.0f;
  // Most queries already fall on the road; the rules below are the same as
  // ResolveFraction's, applied to distances.
  if (distance >= 0.0f && distance < length_) return distance;
  switch (instruction) {
    case EndOfPathInstruction::Reverse:
      return PingPong(distance, length_);
    case EndOfPathInstruction::Stop:
      return Clamp(distance, 0.0f, length_);
    case EndOfPathInstruction::Loop:
      break;
  }
  // Rounding down, not towards zero, makes negative distances wrap too: on a road of 10, -3 gives
  // -3 + 10 = 7, and 23 gives 3.
  const float wrapped = distance - std::floor(distance * inverseLength_) * length_;
  // Rounding can land just outside [0, length); both edges are the start of the road.
  return wrapped >= length_ || wrapped < 0.0f ? 0.0f : wrapped;
}

// Expects a distance already resolved to 0..length, since a negative one could index before the
// table. In the example in Finish, 9.5 falls in bucket 7, starts at segment 2, steps on to 3 and
// gives fraction 0.5.
VertexPath::Place VertexPath::Locate(float resolvedDistance) const {
  const int count = vertexCount();
  if (count <= 1 || bucketSegments_.empty()) return {0, 0.0f};
  const int lastBucket = static_cast<int>(bucketSegments_.size()) - 1;
  // The full length itself, which Stop can return, computes one bucket too many; the limit puts it
  // in the last one, and it ends as fraction 1 of the closing segment.
  const int bucket = std::min(static_cast<int>(resolvedDistance * bucketsPerUnit_), lastBucket);
  int segment = bucketSegments_[static_cast<size_t>(bucket)];
  // Rounding at a bucket's edge can put the distance one segment either side.
  while (segment > 0 && samples_[static_cast<size_t>(segment)].distance > resolvedDistance) {
    --segment;
  }
  while (segment + 1 < count &&
         samples_[static_cast<size_t>(segment) + 1].distance <= resolvedDistance) {
    ++segment;
  }
  const Sample& from = samples_[static_cast<size_t>(segment)];
  const float span = samples_[static_cast<size_t>(segment) + 1].distance - from.distance;
  return {segment, span > 0.0f ? Clamp01((resolvedDistance - from.distance) / span) : 0.0f};
}

Vector3 VertexPath::PointAt(Place place) const {
  if (samples_.empty()) return Vector3(0.0f);
  const size_t segment = static_cast<size_t>(place.segment);
  return glm::mix(samples_[segment].point, samples_[segment + 1].point, place.fraction);
}

Quaternion VertexPath::RotationAt(Place place) const {
  if (samples_.empty()) return kIdentityRotation;
  const size_t segment = static_cast<size_t>(place.segment);
  // Neighbouring samples share a hemisphere, so a normalised blend follows the short arc.
  const Quaternion blend = samples_[segment].rotation * (1.0f - place.fraction) +
                           samples_[segment + 1].rotation * place.fraction;
  // Between unit rotations in one hemisphere the blend's squared length is at least 0.5, so this
  // does not divide by zero.
  return blend * (1.0f / std::sqrt(glm::dot(blend, blend)));
}

Vector3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction instruction) const {
  return PointAt(Locate(ResolveDistance(distance, instruction)));
}

Quaternion VertexPath::GetRotationAtDistance(float distance,
                                             EndOfPathInstruction instruction) const {
  return RotationAt(Locate(ResolveDistance(distance, instruction)));
}

Vector3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction instruction) const {
  return Forward(GetRotationAtDistance(distance, instruction));
}

Vector3 VertexPath::GetNormalAtDistance(float distance, EndOfPathInstruction instruction) const {
  return Up(GetRotationAtDistance(distance, instruction));
}

Vector3 VertexPath::GetRightAtDistance(float distance, EndOfPathInstruction instruction) const {
  return Right(GetRotationAtDistance(distance, instruction));
}

PathFrame VertexPath::GetFrameAtDistance(float distance, EndOfPathInstruction instruction) const {
  // Located once, so point and rotation belong to exactly the same place.
  const Place place = Locate(ResolveDistance(distance, instruction));
  PathFrame frame;
  frame.point = PointAt(place);
  frame.rotation = RotationAt(place);
  // One matrix gives all three axes for less than three separate rotations.
  const glm::mat3 axes = glm::mat3_cast(frame.rotation);
  frame.right = axes[0];
  frame.up = axes[1];
  frame.forward = axes[2];
  return frame;
}

Vector3 VertexPath::GetPointAtTime(float t, EndOfPathInstruction instruction) const {
  // The instruction is already applied to t, so Stop merely passes the distance through. Loop here
  // would send an answer at the full length back to the start.
  return GetPointAtDistance(ResolveFraction(t, instruction) * length_, EndOfPathInstruction::Stop);
}

Quaternion VertexPath::GetRotationAtTime(float t, EndOfPathInstruction instruction) const {
  return GetRotationAtDistance(ResolveFraction(t, instruction) * length_,
                               EndOfPathInstruction::Stop);
}

Vector3 VertexPath::GetDirectionAtTime(float t, EndOfPathInstruction instruction) const {
  return Forward(GetRotationAtTime(t, instruction));
}

Vector3 VertexPath::GetNormalAtTime(float t, EndOfPathInstruction instruction) const {
  return Up(GetRotationAtTime(t, instruction));
}

PathFrame VertexPath::GetFrameAtTime(float t, EndOfPathInstruction instruction) const {
  return GetFrameAtDistance(ResolveFraction(t, instruction) * length_, EndOfPathInstruction::Stop);
}

float VertexPath::GetClosestDistanceAlongPath(const Vector3& point) const {
  const SegmentTree::Hit hit = tree_.Nearest(point);
  if (hit.segment < 0) return 0.0f;
  const float start = distances_[static_cast<size_t>(hit.segment)];
  const float end = distances_[static_cast<size_t>(hit.segment) + 1];
  const float along = start + (end - start) * hit.fraction;
  // The end of the closing segment is the start of the road.
  return along < length_ ? along : 0.0f;
}

float VertexPath::GetClosestTimeOnPath(const Vector3& point) const {
  return length_ > 0.0f ? GetClosestDistanceAlongPath(point) / length_ : 0.0f;
}

Vector3 VertexPath::GetClosestPointOnPath(const Vector3& point) const {
  const SegmentTree::Hit hit = tree_.Nearest(point);
  // With no samples PointAt returns the origin, so an empty road still gives a defined point.
  if (hit.segment < 0) return PointAt({0, 0.0f});
  return PointAt({hit.segment, hit.fraction});
}

}  // namespace engine

// A track's Bezier shape sampled into closely spaced vertices with their distance along
// the road, for what runs every frame: where is the point (and which way is forward) at
// this distance, and how far along the road is this car.
#pragma once

#include <vector>

#include "engine/math/types.h"
#include "engine/path/bezier_path.h"
#include "engine/path/end_of_path.h"
#include "engine/path/segment_tree.h"

namespace engine {

// The road's frame at one place: what a track mesh or a car placed on the road needs.
struct PathFrame {
  Vector3 point{0.0f};    // on the centre line
  Vector3 forward{0.0f};  // along the road, unit length
  Vector3 up{0.0f};       // the road's normal, unit length; banks with the anchors' up
  Vector3 right{0.0f};    // up cross forward: the right-hand side of the road
  Quaternion rotation = kIdentityRotation;  // local +z is forward and local +y is up

  // A point beside the centre line: sideways > 0 to the right, height along up. Road
  // edges are Offset(-halfWidth) and Offset(halfWidth).
  Vector3 Offset(float sideways, float height = 0.0f) const {
    return point + right * sideways + up * height;
  }
};

// Positions are in the space of the BezierPath it was built from (for a track, world
// space); a moving object carrying a path transforms the answers itself. Distances wrap,
// bounce or clamp as the EndOfPathInstruction says; times are fractions of the length.
// A query between two vertices blends them, and every query costs the same whatever the
// length: distances go through a table of evenly spaced buckets, and closest-point
// queries through a tree of boxes.
class VertexPath {
 public:
  static constexpr float kDefaultSpacing = 0.25f;

  VertexPath() = default;
  explicit VertexPath(const BezierPath& shape, float maxSpacing = kDefaultSpacing);
  // Resamples in place, reusing the storage of the previous shape.
  void Build(const BezierPath& shape, float maxSpacing = kDefaultSpacing);

  float length() const { return length_; }
  bool empty() const { return points_.empty(); }
  int vertexCount() const { return static_cast<int>(points_.size()); }
  const std::vector<Vector3>& points() const { return points_; }
  const std::vector<Quaternion>& rotations() const { return rotations_; }
  // Distance along the road of vertex index; vertexCount() gives the full length.
  float distanceAtVertex(int index) const { return distances_[static_cast<size_t>(index)]; }
  // Where the road passes anchor index of the shape it was built from.
  float distanceAtAnchor(int index) const { return anchorDistances_[static_cast<size_t>(index)]; }

  // Any distance mapped into [0, length] by the instruction.
  float ResolveDistance(float distance,
                        EndOfPathInstruction instruction = EndOfPathInstruction::Loop) const;

  Vector3 GetPointAtDistance(float distance,
                             EndOfPathInstruction instruction = EndOfPathInstruction::Loop) const;
  Quaternion GetRotationAtDistance(
      float distance, EndOfPathInstruction instruction = EndOfPathInstruction::Loop) const;
  Vector3 GetDirectionAtDistance(
      float distance, EndOfPathInstruction instruction = EndOfPathInstruction::Loop) const;
  Vector3 GetNormalAtDistance(float distance,
                              EndOfPathInstruction instruction = EndOfPathInstruction::Loop) const;
  Vector3 GetRightAtDistance(float distance,
                             EndOfPathInstruction instruction = EndOfPathInstruction::Loop) const;
  PathFrame GetFrameAtDistance(float distance,
                               EndOfPathInstruction instruction = EndOfPathInstruction::Loop) const;

  // The same at a fraction t of the length.
  Vector3 GetPointAtTime(float t,
                         EndOfPathInstruction instruction = EndOfPathInstruction::Loop) const;
  Quaternion GetRotationAtTime(float t,
                               EndOfPathInstruction instruction = EndOfPathInstruction::Loop) const;
  Vector3 GetDirectionAtTime(float t,
                             EndOfPathInstruction instruction = EndOfPathInstruction::Loop) const;
  Vector3 GetNormalAtTime(float t,
                          EndOfPathInstruction instruction = EndOfPathInstruction::Loop) const;
  PathFrame GetFrameAtTime(float t,
                           EndOfPathInstruction instruction = EndOfPathInstruction::Loop) const;

  // Distance along the road, in [0, length), of the point of the sampled centre line
  // nearest to point; the segment closing the loop counts like any other.
  float GetClosestDistanceAlongPath(const Vector3& point) const;
  float GetClosestTimeOnPath(const Vector3& point) const;
  Vector3 GetClosestPointOnPath(const Vector3& point) const;

 private:
  // Where a resolved distance falls: between vertex segment and the next.
  struct Place {
    int segment = 0;
    float fraction = 0.0f;
  };

  // What a query between two vertices reads, packed so that one lookup touches one or
  // two cache lines. There is one more than there are vertices: the last repeats the
  // first at the full length, so the closing segment needs no wrap-around.
  struct Sample {
    Vector3 point{0.0f};
    float distance = 0.0f;
    Quaternion rotation = kIdentityRotation;
  };

  void Clear();
  void SampleSegment(const BezierPath& shape, int segment, float maxSpacing);
  void AddVertex(const Vector3& point, const Vector3& tangent, const Vector3& up);
  void Finish();
  Place Locate(float resolvedDistance) const;
  Vector3 PointAt(Place place) const;
  Quaternion RotationAt(Place place) const;

  std::vector<Vector3> points_;
  std::vector<Quaternion> rotations_;
  std::vector<float> distances_;  // one per vertex, then the full length
  std::vector<Sample> samples_;
  std::vector<float> anchorDistances_;
  std::vector<int> bucketSegments_;  // first segment reaching into each bucket
  float bucketsPerUnit_ = 0.0f;
  float length_ = 0.0f;
  float inverseLength_ = 0.0f;
  double runningLength_ = 0.0;  // while sampling: the road so far, summed without drift
  SegmentTree tree_;
  std::vector<float> arcLengths_;  // scratch for sampling, kept to avoid reallocating
};

}  // namespace engine

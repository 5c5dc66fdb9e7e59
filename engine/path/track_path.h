// A race track's path as the scene edits it: the Bezier shape, its sampled form kept in
// step, and listeners (the road mesh, the rivals' lines) told after every edit.
#pragma once

#include <functional>
#include <vector>

#include "engine/path/bezier_path.h"
#include "engine/path/vertex_path.h"

namespace engine {

class TrackPath {
 public:
  TrackPath() = default;
  explicit TrackPath(BezierPath shape, float sampleSpacing = VertexPath::kDefaultSpacing);
  TrackPath(const TrackPath&) = delete;
  TrackPath& operator=(const TrackPath&) = delete;

  const BezierPath& shape() const { return shape_; }
  // Queries go here; the reference stays valid across edits.
  const VertexPath& vertexPath() const { return vertices_; }
  float sampleSpacing() const { return sampleSpacing_; }

  // Every edit resamples and then tells the listeners, once. Edits with an index outside
  // the path change nothing, tell nobody and return false.
  void SetShape(BezierPath shape);
  void SetAnchors(std::vector<Vector3> points);  // smooth, with the current control spacing
  bool MoveAnchor(int index, const Vector3& position);
  bool SetAnchorUp(int index, const Vector3& up);
  void SetControlSpacing(float controlSpacing);
  void SetSampleSpacing(float sampleSpacing);

  // Returns an id for RemoveChangedListener. A listener may add or remove listeners,
  // itself included, while it is being called; one added then is first called next edit.
  int AddChangedListener(std::function<void()> listener);
  void RemoveChangedListener(int id);

 private:
  struct Listener {
    int id = 0;
    std::function<void()> callback;
    bool removed = false;  // swept once no notification is running
  };

  void Rebuild();
  void SweepRemoved();

  BezierPath shape_;
  float sampleSpacing_ = VertexPath::kDefaultSpacing;
  VertexPath vertices_;
  std::vector<Listener> listeners_;
  int nextListenerId_ = 1;
  int notifyDepth_ = 0;  // more than one when a listener edits the path again
};

}  // namespace engine

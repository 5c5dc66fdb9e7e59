#include "engine/path/track_path.h"

#include <algorithm>
#include <utility>

namespace engine {

TrackPath::TrackPath(BezierPath shape, float sampleSpacing)
    : shape_(std::move(shape)), sampleSpacing_(sampleSpacing) {
  vertices_.Build(shape_, sampleSpacing_);
}

void TrackPath::SetShape(BezierPath shape) {
  shape_ = std::move(shape);
  Rebuild();
}

void TrackPath::SetAnchors(std::vector<Vector3> points) {
  SetShape(BezierPath::Smooth(std::move(points), shape_.controlSpacing()));
}

bool TrackPath::MoveAnchor(int index, const Vector3& position) {
  if (!shape_.MoveAnchor(index, position)) return false;
  Rebuild();
  return true;
}

bool TrackPath::SetAnchorUp(int index, const Vector3& up) {
  if (!shape_.SetAnchorUp(index, up)) return false;
  Rebuild();
  return true;
}

void TrackPath::SetControlSpacing(float controlSpacing) {
  shape_.SetControlSpacing(controlSpacing);
  Rebuild();
}

void TrackPath::SetSampleSpacing(float sampleSpacing) {
  sampleSpacing_ = sampleSpacing;
  Rebuild();
}

int TrackPath::AddChangedListener(std::function<void()> listener) {
  const int id = nextListenerId_++;
  listeners_.push_back({id, std::move(listener), false});
  return id;
}

void TrackPath::RemoveChangedListener(int id) {
  for (Listener& listener : listeners_) {
    if (listener.id == id) listener.removed = true;
  }
  SweepRemoved();
}

void TrackPath::Rebuild() {
  vertices_.Build(shape_, sampleSpacing_);
  // Walk by index over the count taken now: listeners added meanwhile wait for the next
  // edit, and removed ones are only marked, so the vector never shifts under the loop
  // and no callback is destroyed while it runs.
  ++notifyDepth_;
  const size_t count = listeners_.size();
  for (size_t index = 0; index < count; ++index) {
    if (listeners_[index].removed) continue;
    // Copied because the callback may add listeners and so move the vector's storage.
    const std::function<void()> callback = listeners_[index].callback;
    callback();
  }
  --notifyDepth_;
  SweepRemoved();
}

void TrackPath::SweepRemoved() {
  if (notifyDepth_ > 0) return;
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [](const Listener& listener) { return listener.removed; }),
                   listeners_.end());
}

}  // namespace engine

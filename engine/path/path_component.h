// A track path placed in a scene: the object that cars follow and that the road mesh is
// built along. Copies made by Instantiate share the same path.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/path/track_path.h"

namespace engine {

class PathComponent final : public Behaviour<PathComponent> {
 public:
  PathComponent() : path_(std::make_shared<TrackPath>()) {}

  TrackPath& path() { return *path_; }
  const TrackPath& path() const { return *path_; }
  const VertexPath& vertexPath() const { return path_->vertexPath(); }

 private:
  std::shared_ptr<TrackPath> path_;
};

}  // namespace engine

// Merges static scenery that shares a material into one world-space mesh per material,
// so a whole track's props cost a handful of draw calls.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class StaticBatch {
 public:
  // Items keep their order within a merged mesh; each item's tint is baked into the vertex
  // colours. With a positive `cellSize` the ground (x, z) is cut into square cells of that
  // size and each cell gets its own meshes, so the parts of a long track out of view are
  // still culled. The materials must outlive the batch.
  static StaticBatch Build(std::span<const DrawItem> items, float cellSize = 0.0f);

  // One item per material (and cell), drawn with an identity matrix.
  std::span<const DrawItem> items() const { return items_; }

 private:
  std::vector<std::unique_ptr<Mesh>> meshes_;  // owned; items_ point into them
  std::vector<DrawItem> items_;
};

}  // namespace engine

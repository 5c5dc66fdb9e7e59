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
  // Items keep their draw order within a material; each item's tint is baked into the
  // vertex colours. The materials must outlive the batch.
  static StaticBatch Build(std::span<const DrawItem> items);

  // One item per material, drawn with an identity matrix.
  std::span<const DrawItem> items() const { return items_; }

 private:
  std::vector<std::unique_ptr<Mesh>> meshes_;  // owned; items_ point into them
  std::vector<DrawItem> items_;
};

}  // namespace engine

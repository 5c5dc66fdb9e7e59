// A triangle mesh: CPU-side vertex data the game builds or edits, uploaded to the GPU
// lazily on first draw and again whenever it is marked dirty. A mesh rewritten every frame
// (tyre marks, growing bars) is written into its GPU buffers in place; they are made anew
// only when it outgrows them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/creation_order.h"
#include "engine/render/bounds.h"
#include "engine/render/gl_object.h"

namespace engine {

// Triangles wind clockwise when seen from their front, as suits the left-handed frame.
// Missing normals, colours or uvs are filled with up, white and zero on upload.
class Mesh {
 public:
  std::string name;                  // for messages
  std::vector<glm::vec3> positions;  // one per vertex
  std::vector<glm::vec3> normals;    // empty or one per vertex
  std::vector<glm::vec4> colors;     // empty or one per vertex, linear 0..1
  std::vector<glm::vec2> uvs;        // empty or one per vertex
  std::vector<std::uint32_t> indices;  // three per triangle

  Mesh() = default;
  Mesh(Mesh&&) noexcept = default;
  Mesh& operator=(Mesh&&) noexcept = default;
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  // Call after editing the vectors so the next draw uploads them again.
  void MarkDirty() {
    dirty_ = true;
    boundsDirty_ = true;
  }
  // Smooth normals: each vertex gets the area-weighted sum of its triangles' normals.
  void RecalculateNormals();
  void RecalculateBounds();
  // Recomputed on demand after MarkDirty, so culling never sees stale bounds.
  const Bounds& bounds() const;
  std::size_t TriangleCount() const { return indices.size() / 3; }

  // Uploads when needed and binds the vertex array; false (logged once) if the data is
  // inconsistent. Needs a current GL context.
  bool Bind() const;
  // Whether the mesh has been uploaded more than once (it then uses a dynamic buffer).
  bool IsDynamic() const { return uploads_ > 1; }
  // How many times GPU storage was made for its vertices: on the first upload, again when it
  // first changes (as a dynamic buffer), and after that only when it grows past that room.
  int bufferAllocations() const { return bufferAllocations_; }
  // Copies of one mesh in a frame are drawn together, meshes in this order.
  std::uint64_t creationOrder() const { return creationOrder_.value(); }

 private:
  bool Validate() const;
  void Upload() const;

  mutable Bounds bounds_;
  mutable bool boundsDirty_ = true;
  // The GPU copy is a cache of the vectors above, so drawing a const mesh may refresh it.
  mutable GlObject vertexArray_;
  mutable GlObject vertexBuffer_;
  mutable GlObject indexBuffer_;
  mutable std::vector<float> staging_;  // interleaved vertices of the last upload
  mutable std::ptrdiff_t vertexCapacity_ = 0;  // bytes the GPU vertex buffer holds
  mutable std::ptrdiff_t indexCapacity_ = 0;   // bytes the GPU index buffer holds
  mutable int bufferAllocations_ = 0;
  mutable bool dirty_ = true;
  mutable bool invalid_ = false;
  mutable int uploads_ = 0;
  CreationOrder creationOrder_;
};

}  // namespace engine

#include "engine/render/mesh.h"

#include <cstddef>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"

namespace engine {

namespace {

// One interleaved vertex as the shaders read it (attribute locations 0 to 3): position 3
// floats, normal 3, colour 4, uv 2.
constexpr std::size_t kNormalAt = 3, kColorAt = 6, kUvAt = 10, kFloatsPerVertex = 12;
// Twelve 4-byte floats make a stride of 48 bytes; normal, colour and uv start at bytes 12, 24 and
// 40.
constexpr GLsizei kVertexBytes = kFloatsPerVertex * sizeof(float);

// The last argument of glVertexAttribPointer is a byte offset into the buffer bound to
// GL_ARRAY_BUFFER, so the vertex buffer must be bound before this is called.
void SetAttribute(GLuint location, GLint components, std::size_t firstFloat) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, kVertexBytes,
                        reinterpret_cast<const void*>(firstFloat * sizeof(float)));
}

void Put(float* out, const float* values, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) out[i] = values[i];
}

// Writes `bytes` into the bound buffer in place when they fit, unless `remake` asks for new
// storage. Storage outgrown is made with half again the room needed, so that a mesh that
// grows a little every frame does not make new storage every frame. Says whether it made some.
bool Fill(GLenum target, GLsizeiptr bytes, const void* data, std::ptrdiff_t& capacity, bool remake, GLenum usage) {
  if (!remake && bytes <= capacity) {
    glBufferSubData(target, 0, bytes, data);
    return false;
  }
  capacity = remake ? bytes : bytes + bytes / 2;
  glBufferData(target, capacity, remake ? data : nullptr, usage);
  if (!remake) glBufferSubData(target, 0, bytes, data);
  return true;
}

}  // namespace

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), glm::vec3(0.0f));
  // Testing i + 2 ignores one or two leftover indices and, unlike size() - 2, cannot wrap around
  // on an empty list.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // This can run before Validate has seen the data, so triangles with bad indices are skipped
    // here too.
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // Not normalised: the cross product's length is twice the area, which is the weight.
    glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (glm::vec3& normal : normals) {
    float length = glm::length(normal);
    // A vertex whose faces sum to zero, or that no triangle uses, gets up instead of a division by
    // zero.
    normal = length > 0.0f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
  }
  dirty_ = true;
}

void Mesh::RecalculateBounds() {
  boundsDirty_ = true;
  bounds();
}

const Bounds& Mesh::bounds() const {
  if (boundsDirty_) {
    boundsDirty_ = false;
    // Seeding with the first position keeps the box to points of the mesh; starting elsewhere
    // could enlarge it.
    bounds_ = positions.empty() ? Bounds{} : Bounds{positions.front(), positions.front()};
    for (const glm::vec3& position : positions) bounds_.Encapsulate(position);
  }
  return bounds_;
}

bool Mesh::Validate() const {
  std::size_t count = positions.size();
  auto fits = [count](std::size_t size) { return size == 0 || size == count; };
  if (!fits(normals.size()) || !fits(colors.size()) || !fits(uvs.size())) {
    Debug::LogError("Mesh '" + name + "': normals, colors and uvs must be empty or match positions");
    return false;
  }
  if (indices.size() % 3 != 0) {
    Debug::LogError("Mesh '" + name + "': index count is not a multiple of three");
    return false;
  }
  for (std::uint32_t index : indices) {
    if (index >= count) {
      Debug::LogError("Mesh '" + name + "': an index points past the last vertex");
      return false;
    }
  }
  return true;
}

void Mesh::Upload() const {
  // A mesh uploaded again keeps its staging copy, so one rewritten every frame (tyre marks)
  // allocates nothing after its second upload; one uploaded once lets it go.
  staging_.resize(positions.size() * kFloatsPerVertex);
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const glm::vec4 white(1.0f);
  const glm::vec2 zero(0.0f);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    float* out = staging_.data() + i * kFloatsPerVertex;
    Put(out, glm::value_ptr(positions[i]), 3);
    Put(out + kNormalAt, glm::value_ptr(normals.empty() ? up : normals[i]), 3);
    Put(out + kColorAt, glm::value_ptr(colors.empty() ? white : colors[i]), 4);
    Put(out + kUvAt, glm::value_ptr(uvs.empty() ? zero : uvs[i]), 2);
  }
  if (!vertexArray_) {
    vertexArray_ = MakeGlVertexArray();
    vertexBuffer_ = MakeGlBuffer();
    indexBuffer_ = MakeGlBuffer();
  }
  ++uploads_;
  const auto vertexBytes = static_cast<GLsizeiptr>(staging_.size() * sizeof(float));
  const auto indexBytes = static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t));
  // The first upload is static; the second, which shows the mesh changes, makes dynamic
  // buffers; from then on data that fits is written into them in place.
  const bool remake = uploads_ <= 2;
  const GLenum usage = uploads_ > 1 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(vertexArray_.name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
  if (Fill(GL_ARRAY_BUFFER, vertexBytes, staging_.data(), vertexCapacity_, remake, usage)) ++bufferAllocations_;
  Fill(GL_ELEMENT_ARRAY_BUFFER, indexBytes, indices.data(), indexCapacity_, remake, usage);
  SetAttribute(0, 3, 0);
  SetAttribute(1, 3, kNormalAt);
  SetAttribute(2, 4, kColorAt);
  SetAttribute(3, 2, kUvAt);
  if (uploads_ == 1) std::vector<float>().swap(staging_);
}

bool Mesh::Bind() const {
  if (dirty_) {
    // Cleared even if validation fails, so the error is logged once and Bind keeps returning false
    // until the mesh is marked dirty again.
    dirty_ = false;
    invalid_ = !Validate();
    if (!invalid_) {
      Upload();
      // Upload leaves the vertex array bound, so no further bind is needed.
      return true;
    }
  }
  if (invalid_) return false;
  glBindVertexArray(vertexArray_.name());
  return true;
}

}  // namespace engine

#include "engine/render/mesh.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/core/log.h"

namespace engine {

namespace {

// One interleaved vertex as the shaders read it (attribute locations 0 to 3).
struct GpuVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec4 color;
  glm::vec2 uv;
};

void SetAttribute(GLuint location, GLint components, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), glm::vec3(0.0f));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // Not normalised: the cross product's length is twice the area, which is the weight.
    glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (glm::vec3& normal : normals) {
    float length = glm::length(normal);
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
  std::vector<GpuVertex> vertices(positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {positions[i], normals.empty() ? glm::vec3(0.0f, 1.0f, 0.0f) : normals[i],
                   colors.empty() ? glm::vec4(1.0f) : colors[i],
                   uvs.empty() ? glm::vec2(0.0f) : uvs[i]};
  }
  if (!vertexArray_) {
    vertexArray_ = MakeGlVertexArray();
    vertexBuffer_ = MakeGlBuffer();
    indexBuffer_ = MakeGlBuffer();
  }
  ++uploads_;
  GLenum usage = uploads_ > 1 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(vertexArray_.name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
               vertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               usage);
  SetAttribute(0, 3, offsetof(GpuVertex, position));
  SetAttribute(1, 3, offsetof(GpuVertex, normal));
  SetAttribute(2, 4, offsetof(GpuVertex, color));
  SetAttribute(3, 2, offsetof(GpuVertex, uv));
}

bool Mesh::Bind() const {
  if (dirty_) {
    dirty_ = false;
    invalid_ = !Validate();
    if (!invalid_) {
      Upload();
      return true;
    }
  }
  if (invalid_) return false;
  glBindVertexArray(vertexArray_.name());
  return true;
}

}  // namespace engine

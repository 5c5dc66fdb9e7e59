/*
 * Keeps a four-corner rectangle in step with its size fields. InitMesh writes the triangles and
 * texture coordinates, which do not depend on the size, and UpdateShape rewrites the corners. A
 * new length, set directly or by a tween step, goes through UpdateShape.
 */
#include "game/showroom/rect_mesh.h"

#include <utility>

#include "engine/tween/tweens.h"

namespace {

// The range a side of `size` covers on its axis, with the pivot where `align` puts it.
std::pair<float, float> Span(RectMesh::PivotAlign align, float size) {
  // For size 4, Left gives 0 to 4, Right gives -4 to 0 and Center gives -2 to 2.
  switch (align) {
    case RectMesh::PivotAlign::Left:
      return {0.0f, size};
    case RectMesh::PivotAlign::Right:
      return {-size, 0.0f};
    case RectMesh::PivotAlign::Center:
      break;
  }
  return {-size * 0.5f, size * 0.5f};
}

}  // namespace

void RectMesh::length(float value) {
  m_Length = value;
  UpdateShape();
}

engine::Tween RectMesh::DoLength(float endValue, float duration, float delay) {
  return engine::Tweens::To([this] { return length(); }, [this](float value) { length(value); }, endValue, duration,
                            this)
      .SetDelay(delay);
}

void RectMesh::InitMesh() {
  if (!cacheTransform || !meshFilter) Init();
  // Both triangles share the diagonal from corner 0 to corner 3 and wind the same way; the numbers
  // rely on the corner order in UpdateShape.
  triangles = {0, 2, 3, 0, 3, 1};
  uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
  UpdateShape();
}

void RectMesh::UpdateShape() {
  const auto [x0, x1] = Span(widthAlign, m_Width);
  const auto [z0, z1] = Span(lengthAlign, m_Length);
  vertices.resize(4);
  vertices[0] = offset + engine::Vector3(x0, 0.0f, z0);
  vertices[1] = offset + engine::Vector3(x1, 0.0f, z0);
  vertices[2] = offset + engine::Vector3(x0, 0.0f, z1);
  vertices[3] = offset + engine::Vector3(x1, 0.0f, z1);
  UpdateMesh();
}

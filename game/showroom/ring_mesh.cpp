/*
 * Builds the arc as a strip of vertex pairs, inner then outer, with a quad between neighbouring
 * pairs. InitMesh makes what depends on the segment count, the triangles and texture coordinates,
 * and UpdateShape places the vertices. An angle change runs UpdateShape alone unless the count has
 * changed.
 */
#include "game/showroom/ring_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

}  // namespace

void RingMesh::AngleBegin(float degrees) {
  _angleBegin = degrees;
  UpdateShape();
}

void RingMesh::AngleEnd(float degrees) {
  _angleEnd = degrees;
  UpdateShape();
}

engine::Tween RingMesh::DoEndAngle(float endValue, float duration, float delay) {
  return engine::Tweens::To([this] { return AngleEnd(); }, [this](float value) { AngleEnd(value); }, endValue,
                            duration, this)
      .SetDelay(delay);
}

void RingMesh::InitMesh() {
  if (!cacheTransform || !meshFilter) Init();
  // No quads would leave the arc without triangles and divide its sweep by zero.
  segment = std::max(segment, 1);
  // Must be set before UpdateShape is called below, or the two methods would call each other
  // without end.
  builtSegments_ = segment;
  const auto quads = static_cast<size_t>(segment);
  triangles.resize(6 * quads);
  for (size_t j = 0; j < quads; ++j) {
    const int first = static_cast<int>(2 * j);
    // Quad 1 starts at vertex 2 and gives the triangles 2, 4, 5 and 2, 5, 3.
    const int quad[6] = {first, first + 2, first + 3, first, first + 3, first + 1};
    std::copy(quad, quad + 6, triangles.begin() + static_cast<std::ptrdiff_t>(6 * j));
  }
  uvs.resize(2 * quads + 2);
  float v = 0.0f;
  // One pair more than there are quads, to close the last one: 4 segments give v = 0, 0.25, 0.5,
  // 0.75 and 1.
  for (size_t k = 0; k <= quads; ++k) {
    uvs[2 * k] = {0.0f, v};
    uvs[2 * k + 1] = {1.0f, v};
    v += 1.0f / static_cast<float>(segment);
  }
  UpdateShape();
}

void RingMesh::UpdateShape() {
  // Before the first build, or after the segment count changed, the triangles are made first.
  if (builtSegments_ < 1 || segment != builtSegments_) {
    InitMesh();
    return;
  }
  const auto quads = static_cast<size_t>(segment);
  vertices.resize(2 * quads + 2);
  const float inner = _ringRadius - ringWidth * 0.5f;
  const float outer = _ringRadius + ringWidth * 0.5f;
  // From 0 to 90 degrees in 3 segments, each step is 30 degrees, in radians; an end below the
  // begin makes it negative.
  const float step = (_angleEnd - _angleBegin) / static_cast<float>(segment) * kRadiansPerDegree;
  float angle = _angleBegin * kRadiansPerDegree;
  for (size_t k = 0; k <= quads; ++k) {
    const engine::Vector3 direction(std::cos(angle), 0.0f, std::sin(angle));
    vertices[2 * k] = offset + direction * inner;
    vertices[2 * k + 1] = offset + direction * outer;
    angle += step;
  }
  UpdateMesh();
}

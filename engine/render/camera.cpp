/*
 * Turns CameraData into matrices, converts points between world and screen, and culls boxes. The
 * forward path goes through the view and projection matrices; the way back, from pixel to ray,
 * uses the field of view and aspect ratio directly and needs no inverse projection. Both must keep
 * the same conventions: left-handed, +z forward, y down on the screen.
 */
#include "engine/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

float AspectRatio(const CameraData& camera) {
  int height = camera.viewportSize.y > 0 ? camera.viewportSize.y : 1;
  return static_cast<float>(camera.viewportSize.x) / static_cast<float>(height);
}

glm::mat4 CameraToWorld(const CameraData& camera) {
  return glm::translate(glm::mat4(1.0f), camera.position) * glm::mat4_cast(camera.rotation);
}

}  // namespace

glm::mat4 ViewMatrix(const CameraData& camera) { return glm::inverse(CameraToWorld(camera)); }

glm::mat4 ProjectionMatrix(const CameraData& camera) {
  // NO means clip z runs from -w to w, as GL expects; the near plane in Frustum::FromMatrix relies
  // on it.
  return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), AspectRatio(camera),
                               camera.nearClip, camera.farClip);
}

glm::mat4 ViewProjectionMatrix(const CameraData& camera) {
  return ProjectionMatrix(camera) * ViewMatrix(camera);
}

Projection ProjectionOf(const CameraData& camera) {
  return {ViewMatrix(camera), ProjectionMatrix(camera), camera.viewportSize};
}

glm::vec3 WorldToScreenPoint(const CameraData& camera, glm::vec3 world) {
  return WorldToScreenPoint(ProjectionOf(camera), world);
}

glm::vec3 WorldToScreenPoint(const Projection& camera, glm::vec3 world) {
  glm::vec4 view = camera.view * glm::vec4(world, 1.0f);
  glm::vec4 clip = camera.projection * view;
  // Behind the camera w is negative; dividing still mirrors the point as cameras do,
  // and z tells the caller which side it is on.
  glm::vec2 normalized = glm::vec2(clip) / (clip.w != 0.0f ? clip.w : 1e-6f);
  glm::vec2 size(camera.viewportSize);
  // Clip y points up and pixels count down, so y is flipped: normalized (0.5, 0.5) on 720 by 1280
  // gives pixel (540, 320).
  return {(normalized.x * 0.5f + 0.5f) * size.x, (0.5f - normalized.y * 0.5f) * size.y, view.z};
}

glm::vec3 ViewportToWorldPoint(const CameraData& camera, glm::vec3 viewportPoint) {
  float halfHeight = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  float halfWidth = halfHeight * AspectRatio(camera);
  float x = (viewportPoint.x * 2.0f - 1.0f) * halfWidth * viewportPoint.z;
  // The top edge, y = 0, maps to +halfHeight. With a 60 degree view and z = 10 that is about 5.77
  // above the axis.
  float y = (1.0f - viewportPoint.y * 2.0f) * halfHeight * viewportPoint.z;
  return glm::vec3(CameraToWorld(camera) * glm::vec4(x, y, viewportPoint.z, 1.0f));
}

Ray ScreenPointToRay(const CameraData& camera, glm::vec2 pixel) {
  glm::vec2 size(camera.viewportSize);
  glm::vec2 fraction = pixel / glm::max(size, glm::vec2(1.0f));
  glm::vec3 nearPoint = ViewportToWorldPoint(camera, {fraction, camera.nearClip});
  // A second point on the same line of sight, one unit deeper, gives the direction.
  glm::vec3 farPoint = ViewportToWorldPoint(camera, {fraction, camera.nearClip + 1.0f});
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Frustum Frustum::FromMatrix(const glm::mat4& viewProjection) {
  // Rows of the matrix combine into the clip planes -w <= x,y,z <= w.
  glm::mat4 rows = glm::transpose(viewProjection);
  Frustum frustum;
  // In order: left, right, bottom, top, near, far. A point inside has w + x >= 0, which is row 3
  // plus row 0 applied to it.
  frustum.planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                     rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  for (glm::vec4& plane : frustum.planes_) plane /= glm::length(glm::vec3(plane));
  return frustum;
}

bool Frustum::Intersects(const Bounds& worldBox) const {
  for (const glm::vec4& plane : planes_) {
    // The corner furthest along the plane's normal decides whether the box is all outside.
    glm::vec3 normal(plane);
    glm::vec3 farthest(normal.x >= 0 ? worldBox.max.x : worldBox.min.x,
                       normal.y >= 0 ? worldBox.max.y : worldBox.min.y,
                       normal.z >= 0 ? worldBox.max.z : worldBox.min.z);
    if (glm::dot(normal, farthest) + plane.w < 0.0f) return false;
  }
  // Passing all six planes does not prove the box visible: one lying outside near an edge of the
  // volume can get through. That costs a draw but loses nothing on screen.
  return true;
}

}  // namespace engine

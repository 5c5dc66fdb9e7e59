// A camera in the scene: how it sees (field of view, clip planes, clear colour, which
// layers) and the projection helpers game code uses to go between the world and the screen.
//
// Two pixel conventions meet here. "Screen points" count from the bottom-left corner with
// y up, as touches and the interface do. "Pixels" count from the top-left corner with y
// down, as the renderer, screenshots and input scripts do.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/enabled_list.h"

namespace engine {

class Camera final : public Behaviour<Camera> {
 public:
  float fieldOfView = 60.0f;                          // vertical, degrees
  float nearClipPlane = 0.3f;                         // distance of the near plane
  float farClipPlane = 1000.0f;                       // distance of the far plane
  glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f}; // clear colour when the scene has no sky
  float depth = 0.0f;                                 // among cameras not tagged, lower is chosen first
  std::uint32_t cullingMask = 0xFFFFFFFFu;            // bit n set: objects on layer n are drawn
  // Where on the screen it draws: x, y of the bottom-left corner, width and height, as
  // fractions of the screen. A camera whose rect is smaller than the screen is an inset: it
  // draws over the main view, in order of depth, and is never the main camera itself.
  glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};

  // The enabled camera on an object tagged "MainCamera", else the enabled camera with the
  // lowest depth, in the current world; null when there is none.
  static Camera* main();

  bool IsInset() const { return rect.x > 0.0f || rect.y > 0.0f || rect.z < 1.0f || rect.w < 1.0f; }
  // The pixels of a target of `targetSize` that the rect covers: bottom-left corner, size.
  glm::ivec4 PixelRect(glm::ivec2 targetSize) const;

  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0; }
  // What the renderer needs, for a target of `viewportSize` pixels.
  CameraData Data(glm::ivec2 viewportSize) const;

  // Screen points (bottom-left origin, as touches) on the current Screen size; z is the
  // distance in front of the camera.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  Ray ScreenPointToRay(glm::vec2 screenPoint) const;
  // Pixels (top-left origin, as the renderer and input scripts) on the current Screen size.
  glm::vec3 WorldToPixel(glm::vec3 world) const;
  Ray PixelToRay(glm::vec2 pixel) const;

  void OnEnable() override;
  void OnDisable() override;

  EnabledSlot enabledSlot;  // place in its world's list of enabled cameras
};

}  // namespace engine

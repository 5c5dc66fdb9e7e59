// What the renderer needs to know about a camera, and the projection helpers the game
// uses to go between world positions and screen pixels (no GL needed for these).
#pragma once

#include <array>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/types.h"
#include "engine/render/bounds.h"

namespace engine {

class Material;
class PropertyBlock;

// A scene whose flat ground is drawn everywhere within `reach` of the camera, measured
// along the ground, says so; the sky is then left out where that ground hides it.
struct GroundCover {
  float height = 0.0f;  // the ground's lowest level
  float reach = 0.0f;   // 0: the scene promises no ground
};

// The game's frame is left-handed (x right, y up, z forward) and a camera looks along
// its local +z. Screen pixels count from the top-left corner, as touch input does.
struct CameraData {
  glm::vec3 position{0.0f};                       // world position
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};     // world rotation (no scale)
  float fieldOfView = 60.0f;                      // vertical, in degrees
  float nearClip = 0.3f;                          // distance of the near plane
  float farClip = 1000.0f;                        // distance of the far plane
  glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};   // used when there is no sky
  const Material* sky = nullptr;                  // a Sky material drawn behind everything
  const PropertyBlock* shaderGlobals = nullptr;   // what a material reads for a property it leaves unset
  GroundCover ground;                             // the scene's ground, which hides the sky below it
  glm::ivec2 viewportSize{720, 1280};             // target size in pixels
  glm::ivec2 viewportOrigin{0, 0};                // an inset's bottom-left corner on the target, pixels
};

glm::mat4 ViewMatrix(const CameraData& camera);
glm::mat4 ProjectionMatrix(const CameraData& camera);
glm::mat4 ViewProjectionMatrix(const CameraData& camera);

// A camera's view and projection worked out once, for placing many points on its screen.
struct Projection {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::ivec2 viewportSize{720, 1280};
};
Projection ProjectionOf(const CameraData& camera);

// Pixels from the top-left corner in x and y; z is the distance in front of the camera
// along its forward axis (negative behind it).
glm::vec3 WorldToScreenPoint(const CameraData& camera, glm::vec3 world);
glm::vec3 WorldToScreenPoint(const Projection& camera, glm::vec3 world);
// The ray from the camera through a pixel (top-left origin): it starts on the near plane,
// in the math layer's Ray that physics casts take.
Ray ScreenPointToRay(const CameraData& camera, glm::vec2 pixel);
// `viewportPoint` x and y are fractions of the screen from the top-left corner (as in the
// input scripts) and z is the distance in front of the camera.
glm::vec3 ViewportToWorldPoint(const CameraData& camera, glm::vec3 viewportPoint);

// The six planes of a view volume, for culling boxes that cannot be seen.
class Frustum {
 public:
  static Frustum FromMatrix(const glm::mat4& viewProjection);
  bool Intersects(const Bounds& worldBox) const;

 private:
  std::array<glm::vec4, 6> planes_{};  // xyz inward normal, w distance
};

}  // namespace engine

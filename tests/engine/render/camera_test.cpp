/*
 * Checks the camera's projection both ways, its view frustum, the bounds of turned boxes and the
 * pixel rectangles of inset views. The CameraMath tests need no world: they fill plain camera data
 * and hand it to free functions, so a point can go to the screen and come back through the
 * viewport or along a ray. The inset test builds a world, because the main camera is chosen among
 * live components.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/math/types.h"  // its Ray is the one the camera hands out
#include "engine/render/camera.h"
#include "engine/core/world.h"
#include "engine/render/camera_component.h"

namespace engine {
namespace {

// Stands off the origin and is turned about two axes, so a lost translation or a wrong order of
// turns shows. The tilt about x applies first, then the 30 degrees about y.
CameraData TurnedCamera() {
  CameraData camera;
  camera.position = {3, 2, -10};
  camera.rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)) *
                    glm::angleAxis(glm::radians(10.0f), glm::vec3(1, 0, 0));
  camera.fieldOfView = 50.0f;
  camera.viewportSize = {720, 1280};
  return camera;
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(CameraMath, ScreenPointsUseTheTopLeftCornerAndForwardDistance) {
  CameraData camera;  // at the origin looking along +z
  camera.viewportSize = {200, 100};
  struct Case {
    glm::vec3 world;
    glm::vec3 screen;
  };
  // Half the height seen at distance 10 when the vertical field of view is 60 degrees, about 5.77.
  // At aspect 2 the right edge lies twice as far out, at about 11.55.
  float halfHeight = std::tan(glm::radians(30.0f)) * 10.0f;
  const Case cases[] = {
      {{0, 0, 10}, {100, 50, 10}},                   // straight ahead: centre
      {{0, halfHeight, 10}, {100, 0, 10}},           // top edge
      {{2 * halfHeight, 0, 10}, {200, 50, 10}},      // right edge (aspect 2)
      {{0, -halfHeight, 10}, {100, 100, 10}},        // bottom edge
  };
  for (const Case& test : cases) ExpectNear(WorldToScreenPoint(camera, test.world), test.screen, 1e-3f);
}

TEST(CameraMath, WorldToScreenAndBackRoundTrips) {
  CameraData camera = TurnedCamera();
  const glm::vec3 points[] = {{0, 0, 0}, {3, 2, 5}, {-20, 4, 40}, {8, -3, 2}, {3.5f, 2.2f, -9}};
  for (glm::vec3 world : points) {
    glm::vec3 screen = WorldToScreenPoint(camera, world);
    ASSERT_GT(screen.z, 0.0f);
    glm::vec3 viewport(screen.x / 720.0f, screen.y / 1280.0f, screen.z);
    // The tolerance grows with distance, because a small error on the screen spreads out in the
    // world the farther away the point is.
    ExpectNear(ViewportToWorldPoint(camera, viewport), world, 1e-3f * screen.z);

    // The ray through the pixel passes through the point.
    Ray ray = ScreenPointToRay(camera, glm::vec2(screen));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    glm::vec3 toPoint = world - ray.origin;
    float along = glm::dot(toPoint, ray.direction);
    EXPECT_GT(along, 0.0f);
    ExpectNear(ray.GetPoint(along), world, 1e-3f * screen.z);
  }
}

TEST(CameraMath, PointsBehindTheCameraHaveNegativeDistance) {
  CameraData camera = TurnedCamera();
  glm::vec3 behind = camera.position - camera.rotation * glm::vec3(0, 0, 4);
  // The third value is the signed distance along the view direction, not a length, so callers can
  // tell by its sign that a point lies behind.
  EXPECT_NEAR(WorldToScreenPoint(camera, behind).z, -4.0f, 1e-4f);
}

TEST(CameraMath, FrustumKeepsVisibleBoxesAndDropsOthers) {
  CameraData camera = TurnedCamera();
  Frustum frustum = Frustum::FromMatrix(ViewProjectionMatrix(camera));
  glm::vec3 ahead = camera.position + camera.rotation * glm::vec3(0, 0, 20);
  glm::vec3 behind = camera.position - camera.rotation * glm::vec3(0, 0, 5);
  glm::vec3 beyondFar = camera.position + camera.rotation * glm::vec3(0, 0, 2000);
  EXPECT_TRUE(frustum.Intersects({ahead - 1.0f, ahead + 1.0f}));
  EXPECT_FALSE(frustum.Intersects({behind - 1.0f, behind + 1.0f}));
  EXPECT_FALSE(frustum.Intersects({beyondFar - 1.0f, beyondFar + 1.0f}));
  // A long wall that passes the camera's side still reaches into view.
  EXPECT_TRUE(frustum.Intersects({behind - glm::vec3(200), ahead}));
}

TEST(CameraMath, TransformedBoundsHoldEveryTurnedCorner) {
  Bounds box{{-1, -2, -3}, {1, 2, 3}};
  glm::mat4 transform = glm::rotate(glm::translate(glm::mat4(1.0f), {5, 0, 0}), glm::radians(90.0f),
                                    glm::vec3(0, 1, 0));
  // A quarter turn about y takes (x, y, z) to (z, y, -x). Turning only the two corners would give
  // z 1 for the minimum and -1 for the maximum, so the extremes must be taken anew.
  Bounds moved = TransformBounds(box, transform);
  ExpectNear(moved.min, {2, -2, -1}, 1e-5f);
  ExpectNear(moved.max, {8, 2, 1}, 1e-5f);
}

TEST(CameraInset, ARectSmallerThanTheScreenIsAnInsetThatIsNeverTheMainCamera) {
  World world;
  Camera* corner = world.CreateGameObject("Corner")->AddComponent<Camera>();
  corner->rect = {0.6f, 0.7f, 0.4f, 0.3f};
  corner->depth = -5.0f;  // lower than the main view's, yet not the main camera
  Camera* view = world.CreateGameObject("View")->AddComponent<Camera>();
  world.Frame(1.0f / 60);
  EXPECT_TRUE(corner->IsInset());
  EXPECT_FALSE(view->IsInset());
  EXPECT_EQ(Camera::main(), view);
  EXPECT_EQ(corner->PixelRect({720, 1280}), glm::ivec4(432, 896, 288, 384));
  corner->rect = {0.8f, -0.2f, 0.5f, 0.5f};  // hanging off the screen: cut at its edges
  // Across, 80 to 130 is cut to 80 to 100, which leaves 20. Down, -20 to 30 is cut to 0 to 30,
  // which leaves 30.
  EXPECT_EQ(corner->PixelRect({100, 100}), glm::ivec4(80, 0, 20, 30));
}

}  // namespace
}  // namespace engine

// Pictures of the game's content as a player sees it: one car on the road, the props in a
// row, and a stretch of a track with six cars seen from the chase camera. The screenshot
// tests draw them small; look_preview draws them full size to look at.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/renderer.h"
#include "scenes/content/track_shapes.h"

namespace render_look {

// What one picture needs: draw items and the meshes and materials they point into.
struct LookShot {
  engine::CameraData camera;
  engine::LightData light;
  std::vector<engine::DrawItem> items;
  std::size_t sceneryItems = 0;  // how many of the first items never move (the track)
  std::vector<std::shared_ptr<const engine::Mesh>> meshes;
  std::vector<std::shared_ptr<const engine::Material>> materials;

  void Add(std::shared_ptr<const engine::Mesh> mesh, std::shared_ptr<const engine::Material> material,
           const glm::mat4& model);
};

// Car `index` on a patch of road, seen from ahead and to its left, in the day sky. The car
// stands at the origin.
LookShot CarShot(int index, glm::ivec2 size);
// Coin, prop box, cone, barrier and rocket side by side on the grass.
LookShot PropShot(glm::ivec2 size);

// Where the race picture puts its things, for tests that look for them on screen.
struct RaceLayout {
  glm::vec3 playerCar{0.0f};  // on the road under the player's car, centre of its footprint
  glm::vec3 forward{0.0f};    // the way the player's car faces
  glm::vec3 right{0.0f};      // the road's right-hand side there
  glm::vec3 roadAhead{0.0f};  // a bare piece of road between the player and the rivals
};
// The player's car (car 0) `distance` along the track with the five rivals ahead on other
// lanes, coins, a prop box and obstacles on the road, seen from behind as the race camera does.
LookShot RaceShot(const scenes::TrackShape& track, glm::ivec2 size, float distance, RaceLayout* layout = nullptr);

// Triangles drawn by every item of the shot, culling aside.
int TriangleCount(const LookShot& shot);

}  // namespace render_look

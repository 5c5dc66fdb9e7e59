// A stand-in race frame for the render benchmark: a textured road, about 200 pieces of
// scenery, six moving cars of about 1,000 triangles and twenty interface sprites.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/render.h"

namespace engine::bench {

// How the 200 pieces of scenery reach the renderer.
enum class SceneryMode {
  Separate,        // one draw item per piece
  Batched,         // one static batch mesh per material
  BatchedInCells,  // static batches cut into 40 m cells, so far cells are culled
};

class RaceScene {
 public:
  RaceScene();

  // Moves the cars and the camera to where they are at `frame`, then draws 3D and sprites.
  void RenderFrame(Renderer& renderer, int frame, SceneryMode mode);
  glm::ivec2 size() const { return camera_.viewportSize; }

 private:
  void BuildScenery();
  void BuildCars();
  void BuildSprites();

  std::vector<std::unique_ptr<Mesh>> meshes_;
  std::vector<std::unique_ptr<Material>> materials_;
  std::vector<std::shared_ptr<Texture>> textures_;
  std::vector<DrawItem> scenery_;  // one item per piece, as placed
  StaticBatch batch_;
  StaticBatch cellBatch_;
  std::vector<DrawItem> frameItems_;  // reused every frame
  std::vector<DrawItem> cars_;
  std::vector<SpriteItem> sprites_;
  CameraData camera_;
  LightData light_;
  Material sky_{ShaderKind::Sky};
};

}  // namespace engine::bench

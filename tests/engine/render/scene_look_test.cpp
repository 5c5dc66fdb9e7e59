// What a scene sets for its whole look (sky, sun, ambient light, fog, the shader properties
// it publishes) lasts only as long as the scene: the next scene is built on the engine's
// defaults.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

TEST(SceneLook, EachSceneIsBuiltOnTheDefaultsWhateverTheSceneBeforeSet) {
  World world;
  world.AddSystem(std::make_unique<RenderSystem>(world));
  LightData seenByPlain;
  bool plainSawSky = true;
  bool plainSawPublished = true;
  world.AddScene(0, "Race", [] {
    RenderSettings::Current().skybox = std::make_shared<Material>();
    RenderSettings::Current().light.ambient = glm::vec3(0.9f, 0.1f, 0.1f);
    RenderSettings::Current().light.fog = true;
    RenderSettings::Current().light.fogColor = glm::vec3(1.0f);
    RenderSettings::Current().light.intensity = 3.0f;
    RenderSettings::Current().shaderGlobals.Set("_CubeMap", 1.0f);
  });
  world.AddScene(1, "Garage", [&] {
    seenByPlain = RenderSettings::Current().light;
    plainSawSky = RenderSettings::Current().skybox != nullptr;
    plainSawPublished = RenderSettings::Current().shaderGlobals.Has("_CubeMap");
  });
  world.LoadScene("Race");
  world.Frame(1.0f / 60);
  world.LoadScene("Garage");
  world.Frame(1.0f / 60);

  const LightData defaults;
  EXPECT_FALSE(plainSawSky);
  EXPECT_FALSE(plainSawPublished);
  EXPECT_EQ(seenByPlain.ambient, defaults.ambient);
  EXPECT_EQ(seenByPlain.fog, defaults.fog);
  EXPECT_EQ(seenByPlain.fogColor, defaults.fogColor);
  EXPECT_EQ(seenByPlain.intensity, defaults.intensity);
  EXPECT_EQ(seenByPlain.direction, defaults.direction);
}

}  // namespace
}  // namespace engine

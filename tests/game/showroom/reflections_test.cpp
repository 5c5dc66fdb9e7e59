// The showroom publishes its studio's two environment maps for the paint to reflect.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/render_settings.h"
#include "game/showroom/set_global_shader_value.h"

namespace {

// The same grey is returned for every direction. The test tells the maps apart by pointer, so the
// shades serve only as labels.
std::shared_ptr<const engine::CubeTexture> Plain(float grey) {
  return std::make_shared<const engine::CubeTexture>(
      engine::CubeTexture::FromDirections(1, [grey](glm::vec3) { return glm::vec4(grey, grey, grey, 1); }));
}

TEST(SetGlobalShaderValue, PublishesTheMapsItHasAndLeavesTheOtherAsItWas) {
  engine::World world;
  const auto earlier = Plain(0.2f);
  // A map is set beforehand so that a component which published its empty cubeMap would be caught
  // replacing it.
  engine::RenderSettings::Current().shaderGlobals.Set("_CubeMap", earlier);

  auto* blurOnly = world.CreateGameObject("Studio")->AddComponent<SetGlobalShaderValue>();
  blurOnly->cubeMapBlur = Plain(0.6f);
  // The frame alone must publish the map, since nothing has called SetMaterrial yet.
  world.Frame(1.0f / 60);
  EXPECT_EQ(engine::RenderSettings::Current().shaderGlobals.GetCubeTexture("_CubeMap"), earlier.get());
  EXPECT_EQ(engine::RenderSettings::Current().shaderGlobals.GetCubeTexture("_CubeMapBlur"), blurOnly->cubeMapBlur.get());

  blurOnly->cubeMap = Plain(0.9f);
  // No frame runs between this call and the check, so the call itself has to publish the new map.
  blurOnly->SetMaterrial();
  EXPECT_EQ(engine::RenderSettings::Current().shaderGlobals.GetCubeTexture("_CubeMap"), blurOnly->cubeMap.get());
}

}  // namespace

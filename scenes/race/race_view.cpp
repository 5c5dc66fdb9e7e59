/*
 * Sets up the race's camera as a child of the pivot it is given, and one light turned to shine
 * down at a slant.
 */
#include "scenes/race/race_view.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera_component.h"
#include "engine/render/light_component.h"

namespace scenes {

engine::GameObject* BuildRaceEye(engine::GameObject* pivot) {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera", &pivot->transform());
  eye->SetTag("MainCamera");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = 60.0f;
  camera->farClipPlane = 400.0f;
  return eye;
}

void BuildSun() {
  engine::GameObject* sun = engine::GameObject::Create("Sun");
  const glm::quat down = glm::angleAxis(glm::radians(50.0f), glm::vec3(1.0f, 0.0f, 0.0f));
  // The right-hand turn applies first: 50 degrees of pitch, then -30 about the upright axis, which
  // keeps the pitch.
  sun->transform().SetRotation(glm::angleAxis(glm::radians(-30.0f), glm::vec3(0.0f, 1.0f, 0.0f)) * down);
  sun->AddComponent<engine::Light>();
}

}  // namespace scenes

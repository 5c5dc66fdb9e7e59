#include "scenes/screen_cover.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace scenes {

void CoverScreenBehind(engine::GameObject* panel) {
  // Far larger than any screen the layout scales to, wherever the panel sits on it.
  constexpr float kBeyondAnyScreen = 20000.0f;
  engine::GameObject* cover = engine::GameObject::Create("Cover", &panel->transform());
  auto* rect = cover->AddComponent<engine::UiRect>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->sizeDelta = {kBeyondAnyScreen, kBeyondAnyScreen};
  cover->AddComponent<engine::UiImage>()->color = glm::vec4(0.0f);
}

}  // namespace scenes

// The garage, where the player browses, buys and chooses cars before a race. Until its
// card display is laid out, it holds one card per car, shows the money, and one big "Play"
// button races the car on show, opening the race the way the garage's play button will.
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/progression/car_info.h"
#include "game/progression/ui_event.h"
#include "scenes/car_templates.h"
#include "scenes/player_data.h"
#include "scenes/scene_catalog.h"

namespace scenes {
namespace {

engine::GameObject* Stretched(const char* name, engine::GameObject* parent) {
  engine::GameObject* element = engine::GameObject::Create(name, &parent->transform());
  auto* rect = element->AddComponent<engine::UiRect>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->sizeDelta = {0.0f, 0.0f};
  return element;
}

engine::UiText* Caption(engine::GameObject* parent, const char* name, float y, const std::string& text) {
  engine::GameObject* line = engine::GameObject::Create(name, &parent->transform());
  auto* rect = line->AddComponent<engine::UiRect>();
  rect->anchoredPosition = {0.0f, y};
  rect->sizeDelta = {600.0f, 80.0f};
  auto* label = line->AddComponent<engine::UiText>();
  label->text = text;
  label->fontSize = 48.0f;
  label->horizontalAlign = engine::HorizontalAlign::Center;
  return label;
}

}  // namespace

void BuildGarage() {
  if (!PlayerDataReady()) return;
  engine::GameObject* garage = engine::GameObject::Create("Garage");
  auto* controller = garage->AddComponent<UIEvent>();
  for (int i = 1; i <= kCarCount; ++i) {
    const std::string name = "Car" + std::to_string(i);
    engine::GameObject* card = engine::GameObject::Create(name, &garage->transform());
    card->AddComponent<CarInfo>()->carTemplate = CarTemplate(name.c_str());
    engine::GameObject::Create("Cost", &card->transform());
    controller->carCard.emplace_back(&card->transform());
  }

  // TODO(garage): the cards on show, the switch and unlock buttons arrive with the garage
  // itself (docs/roadmap.md); until then the whole screen is the play button.
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* buttons = Stretched("ButtonPanel", canvas);
  controller->buttonPanel = &buttons->transform();
  engine::GameObject* play = Stretched("Play", buttons);
  play->AddComponent<engine::UiImage>()->color = {0.1f, 0.14f, 0.25f, 1.0f};
  play->AddComponent<engine::UiButton>()->onClick.AddListener(controller, [controller] { controller->PlayGame(); });
  controller->Money = Caption(play, "Money", 200.0f, "");
  Caption(play, "Hint", -200.0f, "Tap to race");
}

}  // namespace scenes

/*
 * Creates interface objects under a parent, which must not be null, and puts captions on objects
 * already made.
 */
#include "scenes/ui_element.h"

#include "engine/ui/ui_rect.h"

namespace scenes {

engine::GameObject* UiElement(const std::string& name, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 at,
                              glm::vec2 size) {
  engine::GameObject* element = engine::GameObject::Create(name, &parent->transform());
  auto* rect = element->AddComponent<engine::UiRect>();
  // With both anchors on one point the rect does not stretch, so sizeDelta is its full size: {92,
  // 92} stays 92 by 92 whatever the parent measures.
  rect->SetAnchors(anchor, anchor);
  rect->pivot = {0.5f, 0.5f};
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  return element;
}

engine::GameObject* UiLayer(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* layer = engine::GameObject::Create(name, &parent->transform());
  auto* rect = layer->AddComponent<engine::UiRect>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // Between opposite corners sizeDelta is added to the parent's size, so zero fits exactly and
  // {100, 100} would be 100 too large each way.
  rect->sizeDelta = {0.0f, 0.0f};
  return layer;
}

engine::UiText* UiLabel(engine::GameObject* element, const std::string& text, float size, glm::vec4 color) {
  auto* label = element->AddComponent<engine::UiText>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->horizontalAlign = engine::HorizontalAlign::Center;
  label->verticalAlign = engine::VerticalAlign::Middle;
  label->effect = engine::TextEffect::Shadow;
  return label;
}

}  // namespace scenes

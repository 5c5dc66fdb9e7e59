// Shared helpers for the interface tests: a world with a canvas and quick object builders.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine::testing {

// Match 0 scales by width alone, so a screen 1080 wide gives 1.5 at any height.
inline GameObject* MakeCanvas(World& world, glm::vec2 screen, float match = 0.0f, int sortOrder = 0,
                              const std::string& name = "Canvas") {
  GameObject* object = world.CreateGameObject(name);
  Canvas* canvas = object->AddComponent<Canvas>();
  canvas->matchWidthOrHeight = match;
  canvas->sortOrder = sortOrder;
  canvas->SetScreenSize(screen);
  return object;
}

// Filled by position in braces, so the field order matters. Anchors and pivot are fractions;
// position and size are canvas units. The defaults give a centred square of 100.
struct RectSetup {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f};
};

// The parent is dereferenced, so it must not be null. The rect draws nothing by itself; tests add
// images or text to it.
inline GameObject* MakeRect(World& world, GameObject* parent, const std::string& name, const RectSetup& setup) {
  GameObject* object = world.CreateGameObject(name, &parent->transform());
  UiRect* rect = object->AddComponent<UiRect>();
  rect->SetAnchors(setup.anchorMin, setup.anchorMax);
  rect->pivot = setup.pivot;
  rect->anchoredPosition = setup.position;
  rect->sizeDelta = setup.size;
  return object;
}

}  // namespace engine::testing

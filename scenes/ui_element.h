// The scene builders' way of placing an interface object, as a scene author drags one out:
// a rect anchored at one point of its parent, an offset from there and a size; and its caption.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"

namespace scenes {

// The anchor at the middle of the parent, where most of the interface hangs.
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};

// An interface object anchored at one point of its parent, `at` from there, `size` big,
// placed by its middle.
engine::GameObject* UiElement(const std::string& name, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 at,
                              glm::vec2 size);

// An interface object covering exactly the whole of its parent: a rect's own size would stand
// it out past each edge, and what is put on it would land beside its finger or part.
engine::GameObject* UiLayer(const std::string& name, engine::GameObject* parent);

// Centred text with a drop shadow on `element`, as every caption of the game's interface.
engine::UiText* UiLabel(engine::GameObject* element, const std::string& text, float size,
                        glm::vec4 color = glm::vec4(1.0f));

}  // namespace scenes

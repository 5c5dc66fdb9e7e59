// Clips what is drawn below an interface object to that object's own rect: a window onto a
// strip that slides behind it, like the pick-up roller's reel. Only drawing is clipped;
// what the pointer can reach is left to the elements' own raycast switches. The mask's
// object needs a UiRect.
#pragma once

#include <span>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/render/enabled_list.h"

namespace engine {

class UiRectMask final : public Behaviour<UiRectMask> {
 public:
  void OnEnable() override;
  void OnDisable() override;
  // Its place in its world's list of enabled masks, so that drawing looks for a mask only
  // while one is up.
  EnabledSlot enabledSlot;
};

// What is left of an unturned screen quad inside `clip`; rects are x, y of the bottom-left
// corner and width, height in pixels, texture coordinates u0, v0 (top-left), u1, v1
// (bottom-right). False when nothing is left.
bool ClipQuad(const glm::vec4& clip, glm::vec4& rect, glm::vec4& uvRect);

}  // namespace engine

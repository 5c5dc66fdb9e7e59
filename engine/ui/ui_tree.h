// One pass over the world's interface: every visible image and text under the root
// canvases, in draw order (canvas sort order, then hierarchy order with later siblings on
// top), with its placement and the alpha groups above it. Drawing walks it forwards;
// pointer tests walk it backwards to find what is on top.
#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/alpha_group.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class Canvas;
class GameObject;
class UiImage;
class UiText;
class World;

struct UiElement {
  GameObject* object = nullptr;
  UiImage* image = nullptr;  // exactly one of image and text is set
  UiText* text = nullptr;
  UiFrame frame;
  GroupState group;
  const Canvas* canvas = nullptr;
};

class UiTree {
 public:
  // Starts with room for more elements than a screen of the game shows, so that a press on a
  // panel that has just come up does not grow the list in the middle of a race.
  UiTree();

  // Tells every root canvas the screen size (unless it has no area), then gathers the elements. Buffers are reused,
  // so a steady interface gathers without allocating.
  void Collect(World& world, glm::vec2 screenSize);
  // The two halves of Collect. Sizing is cheap and keeps the layout right every frame; the
  // walk of the elements is what costs, so the pointer routing does it only when a pointer
  // needs testing. SizeCanvases drops the elements gathered before; GatherElements walks the
  // canvases of the latest SizeCanvases.
  void SizeCanvases(World& world, glm::vec2 screenSize);
  void GatherElements();
  const std::vector<UiElement>& elements() const { return elements_; }
  // The topmost element under the point that takes the pointer, or null. While a panel
  // marked UiModal shows, a point that meets nothing of it or of what is drawn over it gives
  // that panel (an element with neither image nor text).
  const UiElement* Raycast(glm::vec2 screenPoint) const;

 private:
  void Visit(GameObject& object, const UiFrame& frame, const GroupState& group, const Canvas& canvas);

  std::vector<Canvas*> canvases_;
  std::vector<UiElement> elements_;
  // The topmost modal panel shown: where its elements start in elements_ (-1: none).
  std::ptrdiff_t modalStart_ = -1;
  UiElement modal_;
};

// Whether the element catches the pointer at all (ignoring where the pointer is).
bool IsRaycastTarget(const UiElement& element);

}  // namespace engine

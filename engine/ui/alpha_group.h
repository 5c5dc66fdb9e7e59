// Fades and locks a whole branch of the interface at once: its alpha multiplies every image
// and text below it, and it can make the branch ignore or pass through the pointer.
#pragma once

#include "engine/core/component.h"

namespace engine {

class AlphaGroup final : public Behaviour<AlphaGroup> {
 public:
  float alpha = 1.0f;           // multiplies the alpha of everything below, nested groups too
  bool interactable = true;     // false turns off the buttons below
  bool blocksRaycasts = true;   // false lets the pointer pass through everything below
};

// What the groups above an object add up to.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Combines the state inherited from above with the group on this object, if any.
GroupState ApplyGroup(const GroupState& above, const AlphaGroup* group);
// The combined state of the enabled groups on `object` and its ancestors.
GroupState GroupStateOf(const GameObject& object);

}  // namespace engine

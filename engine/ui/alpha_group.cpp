/*
 * Folds the groups on an object and its ancestors into one state: alphas multiply, and a flag
 * stays true only while each enabled group has it true.
 */
#include "engine/ui/alpha_group.h"

#include <glm/common.hpp>

#include "engine/core/game_object.h"

namespace engine {

GroupState ApplyGroup(const GroupState& above, const AlphaGroup* group) {
  if (!group || !group->enabled()) return above;
  GroupState state = above;
  // Clamped per group, so an alpha of 2 cannot undo another group's 0.5.
  state.alpha *= glm::clamp(group->alpha, 0.0f, 1.0f);
  state.interactable = state.interactable && group->interactable;
  state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  return state;
}

GroupState GroupStateOf(const GameObject& object) {
  GroupState state;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    state = ApplyGroup(state, t->gameObject()->GetComponent<AlphaGroup>());
  return state;
}

}  // namespace engine

/*
 * Copies a component's settings and reports changes of its enabled flag to the world.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

// Owner, type number and run state keep their defaults: the copy is unattached.
Component::Component(const Component& other)
    : Object(other), hooks_(other.hooks_), enabled_(other.enabled_), runsWhilePaused_(other.runsWhilePaused_) {}

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) owner_->world().RefreshComponent(this);
}

}  // namespace engine

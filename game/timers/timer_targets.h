// What the movement and fade timers share: when an object still counts, how far an eased
// move has got, and where a move or a turn ends.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/types.h"
#include "game/timers/art_function_timer.h"

// The object while it lives and is not being destroyed; null otherwise.
engine::GameObject* Present(const engine::Handle<engine::GameObject>& object);

// The component while it and its object live; null otherwise.
template <class T>
T* Present(const engine::Handle<T>& component) {
  T* found = component.get();
  if (!found || found->destroyed()) return nullptr;
  engine::GameObject* owner = found->gameObject();
  return owner && !owner->destroyed() ? found : nullptr;
}

// The object, or null after queuing the timer's removal: a timer whose object has gone
// touches nothing more.
engine::GameObject* PresentOrRemove(ArtFunCtionTimer* timer, const engine::Handle<engine::GameObject>& object);

// (current / target) raised to Accr, held to 0..1: Accr 1 is steady, above 1 starts slowly,
// below 1 starts fast.
float EasedProgress(float current, float target, float Accr);

// Where a move or a turn ends. Without a target, BiasPos is a world point. In world mode it
// is an offset from the target, grown with the target's scale unless isBiasAbsolute; in
// local mode it is a point in the target's own frame, shrunk by the target's scale when
// isBiasAbsolute so that it lies that far from the target whatever its size. BiasPos is
// left holding the offset as used.
engine::Vector3 EndPoint(engine::GameObject* target, engine::Vector3& BiasPos, bool isBiasAbsolute, bool isLocal);

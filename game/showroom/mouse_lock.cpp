/*
 * Switches the interface's pointer input off in Lock, and back on from Update once the time has
 * run out.
 */
#include "game/showroom/mouse_lock.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_event_system.h"

void MouseLock::Lock(float duration) {
  SetDeactive();
  // Replaces any wait under way: the interface comes back `duration` after the latest lock.
  remaining_ = duration;
  pending_ = true;
}

void MouseLock::Update() {
  if (!pending_) return;
  remaining_ -= engine::Time::deltaTime();
  if (remaining_ > 0.0f) return;
  pending_ = false;
  SetActive();
}

void MouseLock::OnDestroy() {
  // Without this, a lock cut short by destruction would leave the input off, as no later Update
  // would end the wait.
  if (pending_) SetActive();
}

void MouseLock::SetActive() { SetInterfaceInput(true); }

void MouseLock::SetDeactive() { SetInterfaceInput(false); }

void MouseLock::SetInterfaceInput(bool enabled) {
  if (auto* raycaster = gameObject()->world().GetSystem<engine::UiEventSystem>())
    raycaster->SetInterfaceInputEnabled(enabled);
}

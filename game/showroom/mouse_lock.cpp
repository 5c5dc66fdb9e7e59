#include "game/showroom/mouse_lock.h"

#include "engine/core/time.h"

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
  if (pending_) SetActive();
  if (Instance == this) Instance = nullptr;
}

void MouseLock::SetActive() {}

void MouseLock::SetDeactive() {}

// The scene's timer driver: advances TimeMgr once per frame with the frame's game time,
// and drops every timer when its scene goes away. Also makes and removes effect copies.
// A scene that uses timers holds exactly one.
#pragma once

#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

// Where Cinematic::Create puts a copy in the hierarchy.
enum class HierarchyForCreate {
  SameLevel = 0,  // beside the target, under the target's parent
  BeChild = 1,    // under the target
  InWorld = 2,    // under the scene's "FxPool" object
};

class Cinematic : public engine::Behaviour<Cinematic> {
 public:
  // More delayed calls than a busy race has pending at once (coins coming back, cars hidden
  // by obstacles or knocked over, rivals' lane holds, rockets): reserved while the scene is
  // built, so that a pile-up of contacts in the race never grows the pool.
  static constexpr std::size_t kSceneTimers = 128;

  // The "FxPool" object of the latest driver; empty once its scene is gone.
  static inline engine::Handle<engine::GameObject> PoolRoot;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // An inactive copy of Gobj at TarGobj's world position with no rotation, optionally
  // with TarGobj's world scale, placed by CreType. The caller activates it. Null when
  // either object is missing.
  static engine::GameObject* Create(engine::GameObject* Gobj, engine::GameObject* TarGobj,
                                    HierarchyForCreate CreType, bool SameScaleAsTar);
  // Destroys obj at the end of the frame; a missing object is ignored.
  static void Kill(engine::GameObject* obj);
  static void Kill(engine::Component* obj);
};

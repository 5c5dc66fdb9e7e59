// One pooled tween as the tween system keeps it. Game code never sees a record: it holds
// a TweenHandle and goes through Tween or Tweens.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/polyline.h"
#include "engine/tween/tween_types.h"

namespace engine::tweening {

enum class Kind : uint8_t { LocalPosition, LocalRotation, LocalScale, Float, LocalPath };

enum class Phase : uint8_t {
  Free,      // in the pool's free list
  Waiting,   // created, its delay not yet over (start values not yet read)
  Running,   // started: moving its target
  Finished,  // completed or killed; freed at the next sweep, never called back again
};

struct Record {
  // What the update loop reads every frame comes first.
  uint32_t generation = 1;
  Phase phase = Phase::Free;
  Kind kind = Kind::Float;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  int8_t axis = -1;          // the one vector component that moves; -1: all of them
  bool paused = false;
  bool unscaledTime = false;
  bool relative = false;     // the end value is an offset from the start value
  bool fromFixed = false;    // the start value was given (From), not read at start
  int loops = 1;             // -1: without end
  int loopsDone = 0;         // loop boundaries passed so far
  float duration = 0.0f;
  float delayLeft = 0.0f;
  double elapsed = 0.0;      // seconds run since the delay ended
  ObjectId target;           // the tweened transform, or for float tweens its link
  ObjectId owner;            // the game object of the tweened transform
  ObjectId link;             // an extra object whose end ends the tween; none by default
  glm::vec4 from{0.0f};      // start value: a float in x, a vector in xyz, a rotation in xyzw
  glm::vec4 to{0.0f};        // end value, same layout
  float lookAhead = 0.0f;    // path tweens: share of the path ahead the object faces
  PathMode pathMode = PathMode::Full3D;

  // Read only when something happens.
  TweenCallback onStart;
  TweenCallback onUpdate;
  TweenCallback onComplete;
  FloatGetter getter;
  FloatSetter setter;
  Polyline path;
};

}  // namespace engine::tweening

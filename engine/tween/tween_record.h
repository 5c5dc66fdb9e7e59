// One pooled tween as the tween system keeps it. Game code never sees a record: it holds
// a TweenHandle and goes through Tween or Tweens.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/polyline.h"
#include "engine/tween/tween_types.h"

namespace engine::tweening {

enum class Kind : uint8_t {
  LocalPosition, LocalRotation, LocalScale, Float, LocalPath,
  Interval,  // moves nothing: a pause or a callback at a time in a sequence
  Sequence,  // runs its children, each from its own start time
};

inline constexpr uint32_t kNoSlot = 0xffffffffu;

enum class Phase : uint8_t {
  Free,      // in the pool's free list
  Waiting,   // created, its delay not yet over (start values not yet read)
  Running,   // started: moving its target
  Finished,  // completed or killed; freed at the next sweep, never called back again
};

// What a tween holds besides its numbers and its setter: callbacks, getter and path.
// Kept apart so that the update loop walks densely packed records.
struct RecordExtras {
  TweenCallback onUpdate;
  TweenCallback onStart;
  TweenCallback onComplete;
  FloatGetter getter;
  Polyline path;
  uint32_t firstChild = kNoSlot;      // sequences: their children in the order they were added
  uint32_t lastChild = kNoSlot;
  uint32_t nextInSequence = kNoSlot;  // children: the next child of the same sequence

  // Empties the slot for its next tween but keeps the path's storage.
  void Reset() {
    onUpdate.reset();
    onStart.reset();
    onComplete.reset();
    getter.reset();
    path.Clear();
    firstChild = lastChild = nextInSequence = kNoSlot;
  }
};

// Laid out so that the fields every frame reads come first, most in the first cache line.
struct Record {
  Phase phase = Phase::Free;
  Kind kind = Kind::Float;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  PathMode pathMode = PathMode::Full3D;
  int8_t axis = -1;              // the one vector component that moves; -1: all of them
  bool paused = false;
  bool unscaledTime = false;
  bool relative = false;         // the end value is an offset from the start value
  bool fromFixed = false;        // the start value was given (From), not read at start
  bool callsOnUpdate = false;    // spares the loop a look into the extras every frame
  int loops = 1;                 // -1: without end
  int64_t loopsDone = 0;         // loop boundaries passed so far
  float duration = 0.0f;
  float inverseDuration = 0.0f;  // saves a division per frame
  float delayLeft = 0.0f;
  float lookAhead = 0.0f;        // path tweens: share of the path ahead the object faces
  double intoLoop = 0.0;         // seconds run in the current loop
  ObjectId target;               // the tweened transform, or for float tweens its link
  ObjectId link;                 // an extra object whose end ends the tween; none by default
  glm::vec4 from{0.0f};          // start value: a float in x, a vector in xyz, a rotation in xyzw
  glm::vec4 to{0.0f};            // end value, same layout
  ObjectId owner;                // the game object of the tweened transform
  uint32_t generation = 1;
  TweenHandle sequence;          // the sequence that runs this tween, if any
  RecordExtras* extras = nullptr;  // this slot's callbacks and path, in the pool's parallel block
  FloatSetter setter;            // float tweens write through it every frame
};

}  // namespace engine::tweening

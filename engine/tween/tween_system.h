// The world system that runs every tween of a world: a pool of tween records updated once
// a frame after the components' Update, on game time (the time scale applies).
//
// Guarantees game code relies on:
// - A tween whose target or link is destroyed ends silently at its next update; it never
//   calls back, so callbacks never touch freed objects.
// - Kill, KillAll and new tweens are safe from inside any tween callback. A killed tween
//   never calls back again; completion is reported at most once.
// - A tween made inside a tween callback takes its first step at the next update.
// - Durations are game seconds whatever the frame rate; time left over at a loop boundary
//   or at the end of a delay carries into what follows.
// - Updating allocates nothing; the pool grows only when more tweens run than it holds.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_record.h"

namespace engine {

class TweenSystem final : public WorldSystem {
 public:
  static constexpr size_t kDefaultCapacity = 256;
  // Path tweens through up to this many points (the start included) never allocate.
  static constexpr size_t kReservedPathPoints = 8;

  explicit TweenSystem(size_t capacity = kDefaultCapacity);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The ease of every tween made from now on in this world, unless it sets its own.
  Ease defaultEase = Ease::OutQuad;

  // Making tweens. A null transform gives an empty tween. Start values are read when the
  // delay ends, unless From gave one.
  Tween LocalMove(Transform* transform, const glm::vec3& to, float duration);
  Tween LocalMoveX(Transform* transform, float to, float duration);
  Tween LocalMoveY(Transform* transform, float to, float duration);
  Tween LocalMoveZ(Transform* transform, float to, float duration);
  // Turns to the Euler angles (degrees; z, then x, then y) the shortest way round.
  Tween LocalRotate(Transform* transform, const glm::vec3& eulerDegrees, float duration);
  Tween Scale(Transform* transform, const glm::vec3& to, float duration);
  // Drives any float through its getter and setter; link (often the component whose value
  // it is) ends the tween when destroyed.
  Tween To(FloatGetter getter, FloatSetter setter, float to, float duration, const Object* link = nullptr);
  // Moves the local position from where it is through the waypoints; with lookAhead > 0 the
  // object faces the point that share of the path ahead.
  Tween LocalPath(Transform* transform, std::span<const glm::vec3> waypoints, float duration,
                  PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, float lookAhead = 0.0f);

  // A timeline of tweens, pauses and callbacks: see sequence.h.
  Sequence NewSequence();

  // Ending tweens. complete=true jumps to the end value and reports completion once;
  // complete=false leaves the target where it is and calls nothing. Each returns how many
  // tweens it ended. A target matches tweens that move it, belong to it or are linked to it.
  int Kill(TweenHandle tween, bool complete = false);
  int Kill(ObjectId target, bool complete = false);
  int Kill(const Object* target, bool complete = false);
  int KillAll(bool complete = false);

  void Pause(TweenHandle tween);
  void Play(TweenHandle tween);
  // The tween exists and has not ended (paused and delayed tweens count).
  bool IsActive(TweenHandle tween) const;
  bool IsTweening(ObjectId target) const;
  bool IsTweening(const Object* target) const;
  // Tweens that have not ended, paused and delayed ones included.
  size_t TotalPlaying() const { return live_; }
  size_t capacity() const { return chunks_.size() * kChunkSize; }

  // One step of every tween: scaled tweens by deltaTime, unscaled ones by unscaledDeltaTime.
  void Update(float deltaTime, float unscaledDeltaTime);
  void BeginFrame(float unscaledDeltaTime) override { unscaledDeltaTime_ = unscaledDeltaTime; }
  void AfterUpdate(float deltaTime) override { Update(deltaTime, unscaledDeltaTime_); }

  // For Tween: the record of a tween that has not ended, or null.
  tweening::Record* Find(TweenHandle tween);
  // For Sequence: runs child on the sequence's clock from startTime on; only while both wait to start.
  void AddToSequence(TweenHandle sequence, TweenHandle child, float startTime);
  // For Sequence: a tween that moves nothing for duration seconds.
  Tween Interval(float duration);
  // For Sequence: delay plus all loops of a tween, in seconds (one loop for endless ones).
  float Length(TweenHandle tween);
  // For Tween: fixes the start value now (the end value when value is null) and shows it.
  void ApplyFrom(tweening::Record& record, const glm::vec4* value);

 private:
  static constexpr size_t kChunkSize = 256;
  struct BusyScope;

  tweening::Record& At(uint32_t index) const { return chunks_[index / kChunkSize][index % kChunkSize]; }
  Tween Make(tweening::Kind kind, Transform* transform, float duration);
  void Grow();
  bool Alive(const tweening::Record& record) const;
  void Step(tweening::Record& record, float deltaTime);
  void Start(tweening::Record& record);
  void StepSequence(tweening::Record& sequence, float deltaTime);
  void Advance(tweening::Record& record, Transform* transform);
  // Puts the end value on the target and reports completion; reachedEnd: by running, not a kill.
  void Finish(tweening::Record& record, bool reachedEnd);
  void End(tweening::Record& record, bool complete);
  void Retire(tweening::Record& record);
  void Sweep();

  std::vector<std::unique_ptr<tweening::Record[]>> chunks_;  // fixed-size blocks: records never move
  std::vector<std::unique_ptr<tweening::RecordExtras[]>> extraChunks_;  // the same slots' extras
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> active_;  // slots in use, in the order they were made
  size_t live_ = 0;
  int busyDepth_ = 0;       // > 0 while updating or ending tweens: frees wait for the sweep
  bool needsSweep_ = false;
  float unscaledDeltaTime_ = 0.0f;
};

}  // namespace engine

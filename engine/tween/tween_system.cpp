// The tween pool. Sections, in order: the busy scope that holds frees back; the pool and its
// growth; making tweens of each kind; the update and a record's step; sequences; start,
// advance, finish and retire of a record; the sweep of ended records; kill, pause and play.
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/tween/tween_values.h"

namespace engine {

using tweening::Kind;
using tweening::Phase;
using tweening::Record;

namespace {

// A float tween may be linked to any object, which only keeps it alive; the other kinds move
// their target, which is then a transform.
Transform* MovedTransform(const Record& record) {
  if (record.kind == Kind::Float) return nullptr;
  return static_cast<Transform*>(ObjectRegistry::Resolve(record.target));
}

}  // namespace

// Frees of ended records wait until the outermost update or kill returns, so that no
// record is reused while a loop or a callback further up the stack still looks at it.
struct TweenSystem::BusyScope {
  // Scopes nest: a Kill from a callback during Update takes the depth from 1 to 2 and back to 1,
  // so only the end of Update sweeps.
  explicit BusyScope(TweenSystem& s) : system(s) { ++system.busyDepth_; }
  ~BusyScope() {
    if (--system.busyDepth_ == 0 && system.needsSweep_) system.Sweep();
  }
  TweenSystem& system;
};

TweenSystem::TweenSystem(size_t capacity) {
  do {
    Grow();
  } while (this->capacity() < capacity);
}

TweenSystem::~TweenSystem() = default;

void TweenSystem::Grow() {
  const auto first = static_cast<uint32_t>(capacity());
  // Each chunk is its own allocation, so growing never moves a record: a Record& held by an update
  // loop survives a callback that makes tweens.
  chunks_.push_back(std::make_unique<Record[]>(kChunkSize));
  extraChunks_.push_back(std::make_unique<tweening::RecordExtras[]>(kChunkSize));
  for (size_t i = 0; i < kChunkSize; ++i) {
    chunks_.back()[i].extras = &extraChunks_.back()[i];
    // Room for a typical path in every slot, so that starting a path tween does not allocate.
    extraChunks_.back()[i].path.Reserve(kReservedPathPoints);
  }
  freeSlots_.reserve(capacity());
  active_.reserve(capacity());
  // Lowest slots are handed out first, so records are updated roughly in memory order.
  for (uint32_t i = kChunkSize; i-- > 0;) freeSlots_.push_back(first + i);
}

Tween TweenSystem::Make(Kind kind, Transform* transform, float duration) {
  if (freeSlots_.empty()) Grow();
  const uint32_t index = freeSlots_.back();
  freeSlots_.pop_back();
  active_.push_back(index);
  ++live_;
  Record& record = At(index);
  record.phase = Phase::Waiting;
  record.kind = kind;
  record.ease = defaultEase;
  // A negative, infinite or NaN duration becomes 0, and Advance finishes such a tween on the first
  // step after its delay.
  record.duration = std::isfinite(duration) && duration > 0.0f ? duration : 0.0f;
  record.inverseDuration = record.duration > 0.0f ? 1.0f / record.duration : 0.0f;
  if (transform) {
    // Ids are kept rather than pointers, so that a destroyed transform shows up as an id that no
    // longer resolves.
    record.target = transform->id();
    if (GameObject* owner = transform->gameObject()) record.owner = owner->id();
  }
  return Tween(this, TweenHandle{index, record.generation});
}

Tween TweenSystem::LocalMove(Transform* transform, const glm::vec3& to, float duration) {
  if (!transform) return {};
  Tween tween = Make(Kind::LocalPosition, transform, duration);
  At(tween.handle().index).to = glm::vec4(to, 0.0f);
  return tween;
}

Tween TweenSystem::LocalMoveX(Transform* transform, float to, float duration) {
  // The value goes in x whatever the axis, and record->axis names the component that moves:
  // LocalMoveY to 5 stores (5, 0, 0) with axis 1.
  Tween tween = LocalMove(transform, glm::vec3(to, 0, 0), duration);
  if (Record* record = Find(tween)) record->axis = 0;
  return tween;
}

Tween TweenSystem::LocalMoveY(Transform* transform, float to, float duration) {
  Tween tween = LocalMove(transform, glm::vec3(to, 0, 0), duration);
  if (Record* record = Find(tween)) record->axis = 1;
  return tween;
}

Tween TweenSystem::LocalMoveZ(Transform* transform, float to, float duration) {
  Tween tween = LocalMove(transform, glm::vec3(to, 0, 0), duration);
  if (Record* record = Find(tween)) record->axis = 2;
  return tween;
}

Tween TweenSystem::LocalRotate(Transform* transform, const glm::vec3& eulerDegrees, float duration) {
  if (!transform) return {};
  Tween tween = Make(Kind::LocalRotation, transform, duration);
  At(tween.handle().index).to = tweening::FromRotation(Euler(eulerDegrees));
  return tween;
}

Tween TweenSystem::Scale(Transform* transform, const glm::vec3& to, float duration) {
  if (!transform) return {};
  Tween tween = Make(Kind::LocalScale, transform, duration);
  At(tween.handle().index).to = glm::vec4(to, 0.0f);
  return tween;
}

Tween TweenSystem::To(FloatGetter getter, FloatSetter setter, float to, float duration, const Object* link) {
  if (!getter || !setter) return {};
  Tween tween = Make(Kind::Float, nullptr, duration);
  Record& record = At(tween.handle().index);
  record.extras->getter = std::move(getter);
  record.setter = std::move(setter);
  record.to = glm::vec4(to, 0, 0, 0);
  // The link is stored as the target, which leaves record.link free for a further object. Without
  // one the id stays unset, and Alive never counts it as gone.
  if (link) record.target = link->id();
  return tween;
}

Tween TweenSystem::LocalPath(Transform* transform, std::span<const glm::vec3> waypoints, float duration,
                             PathType, PathMode mode, float lookAhead) {
  if (!transform || waypoints.empty()) return {};
  Tween tween = Make(Kind::LocalPath, transform, duration);
  Record& record = At(tween.handle().index);
  record.extras->path.Reset(transform->localPosition(), waypoints);
  record.pathMode = mode;
  record.lookAhead = std::isfinite(lookAhead) ? lookAhead : 0.0f;
  return tween;
}

Record* TweenSystem::Find(TweenHandle tween) {
  if (!tween.valid() || tween.index >= capacity()) return nullptr;
  Record& record = At(tween.index);
  if (record.generation != tween.generation) return nullptr;
  // A finished record keeps its generation until it is swept, so the phase is checked too: a
  // handle stops finding its tween as soon as it ends.
  return record.phase == Phase::Waiting || record.phase == Phase::Running ? &record : nullptr;
}

// Fixes the start value ahead of time; without a given value the two ends are swapped. With the
// target at 2 and a relative end of 3, the end resolves to 5: no value then runs 5 to 2, a value
// of 10 runs 10 to 5.
void TweenSystem::ApplyFrom(Record& record, const glm::vec4* value) {
  Transform* transform = MovedTransform(record);
  if (record.kind == Kind::LocalPath || record.phase != Phase::Waiting || !Alive(record)) return;
  const glm::vec4 current = tweening::ReadValue(record, transform);
  if (record.relative) record.to = tweening::AddOffset(record, current, record.to);
  record.relative = false;
  if (value) {
    record.from = *value;
  } else {
    record.from = record.to;
    record.to = current;
  }
  record.fromFixed = true;
  tweening::WriteValue(record, transform, 0, 0.0f);
}

// An id that was never set does not count as gone; only a set one that no longer resolves does.
bool TweenSystem::Alive(const Record& record) const {
  const bool targetGone = record.target.valid() && !ObjectRegistry::Resolve(record.target);
  const bool linkGone = record.link.valid() && !ObjectRegistry::Resolve(record.link);
  return !targetGone && !linkGone;
}

void TweenSystem::Update(float deltaTime, float unscaledDeltaTime) {
  BusyScope busy(*this);
  // Tweens made by callbacks during this pass join at the end of active_ and wait for the
  // next update; the count is taken once, before any callback runs.
  const size_t count = active_.size();
  // Walked by index because a callback that makes a tween pushes onto active_, which may move its
  // storage. Nothing is removed meanwhile: the busy scope holds back the sweep.
  for (size_t i = 0; i < count; ++i) {
    Record& record = At(active_[i]);
    // A sequence's children run on its clock, from inside its step.
    if (record.sequence.valid()) continue;
    Step(record, record.unscaledTime ? unscaledDeltaTime : deltaTime);
  }
}

void TweenSystem::Step(Record& record, float deltaTime) {
  if (record.phase == Phase::Finished) return;
  Object* target = record.target.valid() ? ObjectRegistry::Resolve(record.target) : nullptr;
  const bool targetGone = record.target.valid() && !target;
  // Checked before the pause, so that a paused tween still ends with its target or link.
  if (targetGone || (record.link.valid() && !ObjectRegistry::Resolve(record.link))) return Retire(record);
  if (record.paused) return;
  // Time never runs backwards: a negative or NaN delta counts as 0.
  float step = deltaTime > 0.0f ? deltaTime : 0.0f;
  if (record.phase == Phase::Waiting) {
    record.delayLeft -= step;
    if (record.delayLeft > 0.0f) return;
    // Time left over after the delay goes to the movement: with 0.1 s of delay left and a 0.25 s
    // frame, delayLeft falls to -0.15 and the tween starts 0.15 s in.
    step = -record.delayLeft;
    record.delayLeft = 0.0f;
    Start(record);
    if (record.phase != Phase::Running || !Alive(record)) return;
  }
  if (record.kind == Kind::Sequence) return StepSequence(record, step);
  record.intoLoop += step;
  Advance(record, record.kind == Kind::Float ? nullptr : static_cast<Transform*>(target));
}

// Hands the same step to each child, which counts down its own delayLeft, where AddToSequence put
// its start time. A child placed at 0.5 s is 0.1 s in when the sequence reaches 0.6 s.
void TweenSystem::StepSequence(Record& sequence, float step) {
  bool childRunning = false;
  for (uint32_t child = sequence.extras->firstChild; child != tweening::kNoSlot;
       child = At(child).extras->nextInSequence) {
    Record& record = At(child);
    Step(record, step);
    if (sequence.phase != Phase::Running) return;  // a child's callback ended the sequence
    childRunning = childRunning || record.phase != Phase::Finished;
  }
  sequence.intoLoop += step;
  // Time alone is not enough: a paused or endless child is still unfinished by then, and finishing
  // here would retire it.
  if (sequence.intoLoop >= sequence.duration && !childRunning) return Finish(sequence, true);
  if (sequence.callsOnUpdate && Alive(sequence)) sequence.extras->onUpdate();
}

Sequence TweenSystem::NewSequence() {
  Tween tween = Make(Kind::Sequence, nullptr, 0.0f);
  return Sequence(this, tween.handle());
}

void TweenSystem::AddToSequence(TweenHandle sequence, TweenHandle child, float startTime) {
  Record* parent = Find(sequence);
  Record* record = Find(child);
  if (!parent || !record || parent == record || parent->kind != Kind::Sequence || record->kind == Kind::Sequence) return;
  // Both must still be waiting: the start time is counted down through delayLeft, which a running
  // tween no longer reads.
  if (parent->phase != Phase::Waiting || record->phase != Phase::Waiting || record->sequence.valid()) return;
  record->sequence = sequence;
  record->delayLeft += startTime > 0.0f ? startTime : 0.0f;
  // An endless child counts as one loop. Placed at 0.5 s with its own delay of 0.1 s and 3 loops
  // of 0.2 s, a child ends at 1.2 s.
  const float loops = record->loops > 0 ? static_cast<float>(record->loops) : 1.0f;
  parent->duration = std::max(parent->duration, record->delayLeft + record->duration * loops);
  tweening::RecordExtras& extras = *parent->extras;
  if (extras.lastChild == tweening::kNoSlot) {
    extras.firstChild = child.index;
  } else {
    At(extras.lastChild).extras->nextInSequence = child.index;
  }
  extras.lastChild = child.index;
}

Tween TweenSystem::Interval(float duration) { return Make(Kind::Interval, nullptr, duration); }

float TweenSystem::Length(TweenHandle tween) {
  const Record* record = Find(tween);
  if (!record) return 0.0f;
  const float loops = record->loops > 0 ? static_cast<float>(record->loops) : 1.0f;
  return record->delayLeft + record->duration * loops;
}

// Needs a living target, which Step and End check first. Values are read here and not in Make, so
// a delayed tween sets out from wherever its target is by then.
void TweenSystem::Start(Record& record) {
  Transform* transform = MovedTransform(record);
  if (record.kind == Kind::LocalPath) {
    record.extras->path.SetStart(transform->localPosition());
  } else if (!record.fromFixed) {
    record.from = tweening::ReadValue(record, transform);
    if (record.relative) record.to = tweening::AddOffset(record, record.from, record.to);
  }
  // Set before onStart runs: a completing kill from inside that callback would otherwise take End
  // through Start once more.
  record.phase = Phase::Running;
  if (record.extras->onStart) record.extras->onStart();
}

void TweenSystem::Advance(Record& record, Transform* transform) {
  const double duration = record.duration;
  // Without this, an endless tween of no duration would never leave the loop below.
  if (duration <= 0.0) return Finish(record, true);
  const bool endless = record.loops < 0;
  // Strictly past the boundary: a frame that lands exactly on it shows the end of the loop
  // just run, and the next loop's start only once time has moved beyond it.
  while (record.intoLoop > duration && (endless || record.loopsDone < record.loops - 1)) {
    // With 3 loops of 0.5 s and 1.2 s gone, two passes leave 0.2 s and loopsDone at 2, so the
    // value is written at share 0.4 of the last loop.
    record.intoLoop -= duration;
    ++record.loopsDone;
    if (record.loopType == LoopType::Incremental) tweening::BeginNextIncrement(record);
  }
  if (!endless && record.loopsDone >= record.loops - 1 && record.intoLoop >= duration) return Finish(record, true);
  tweening::WriteValue(record, transform, record.loopsDone, static_cast<float>(record.intoLoop) * record.inverseDuration);
  if (record.callsOnUpdate && Alive(record)) record.extras->onUpdate();
}

void TweenSystem::Finish(Record& record, bool reachedEnd) {
  // Loops not yet run are stepped through, so that an incremental tween completed early lands
  // where its last loop would end: 3 loops of +2 from 0 finish at 6. An endless tween ends with
  // its current loop.
  const int64_t lastLoop = record.loops > 0 ? record.loops - 1 : record.loopsDone;
  for (; record.loopsDone < lastLoop; ++record.loopsDone)
    if (record.loopType == LoopType::Incremental) tweening::BeginNextIncrement(record);
  Transform* transform = MovedTransform(record);
  tweening::WriteValue(record, transform, lastLoop, 1.0f);
  // Marked ended before any callback runs, so a kill from inside cannot complete it again.
  Retire(record);
  // The record is still readable after Retire because the sweep waits for the busy scope. A
  // completing kill passes false and so skips onUpdate, but not onComplete.
  if (reachedEnd && record.extras->onUpdate && Alive(record)) record.extras->onUpdate();
  if (record.extras->onComplete && Alive(record)) record.extras->onComplete();
}

void TweenSystem::End(Record& record, bool complete) {
  // Without completion, or with its target or link gone, the tween stops where it is and none of
  // its callbacks run.
  if (!complete || !Alive(record)) return Retire(record);
  if (record.phase == Phase::Waiting) {
    // A tween completed during its delay is started first, so that its start value is read, a
    // relative end is resolved and onStart comes before onComplete.
    Start(record);
    if (record.phase != Phase::Running) return;
    if (!Alive(record)) return Retire(record);
  }
  if (record.kind == Kind::Sequence) {
    // Children complete in the order they were added, so a later one that has not started reads
    // the value an earlier one left.
    for (uint32_t child = record.extras->firstChild; child != tweening::kNoSlot;
         child = At(child).extras->nextInSequence) {
      Record& member = At(child);
      if (member.phase != Phase::Finished) End(member, true);
      if (record.phase != Phase::Running) return;  // a child's completion ended the sequence
    }
  }
  Finish(record, false);
}

void TweenSystem::Retire(Record& record) {
  record.phase = Phase::Finished;
  --live_;
  needsSweep_ = true;
  if (record.kind != Kind::Sequence) return;
  // Unfinished children end silently with their sequence. AddToSequence refuses sequences as
  // children, so this goes only one level deep.
  for (uint32_t child = record.extras->firstChild; child != tweening::kNoSlot; child = At(child).extras->nextInSequence)
    if (At(child).phase != Phase::Finished) Retire(At(child));
}

void TweenSystem::Sweep() {
  needsSweep_ = false;
  size_t kept = 0;
  for (uint32_t index : active_) {
    Record& record = At(index);
    // Ended children stay while their sequence runs: its walk over them must not reach a reused slot.
    if (record.phase != Phase::Finished || IsActive(record.sequence)) {
      active_[kept++] = index;
      continue;
    }
    tweening::RecordExtras* extras = record.extras;
    extras->Reset();
    // The new generation makes old handles to this slot stale; on overflow it skips 0, so
    // 0xffffffff is followed by 1.
    const uint32_t generation = record.generation + 1 == 0 ? 1 : record.generation + 1;
    record = Record{};
    record.extras = extras;
    record.generation = generation;
    freeSlots_.push_back(index);
  }
  active_.resize(kept);
}

int TweenSystem::Kill(TweenHandle tween, bool complete) {
  BusyScope busy(*this);
  Record* record = Find(tween);
  if (!record) return 0;
  End(*record, complete);
  return 1;
}

int TweenSystem::Kill(ObjectId target, bool complete) {
  if (!target.valid()) return 0;
  BusyScope busy(*this);
  int ended = 0;
  // Completion callbacks may start tweens (appended past count) or end others (skipped below).
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    Record& record = At(active_[i]);
    if (record.phase == Phase::Finished) continue;
    if (record.target == target || record.owner == target || record.link == target) {
      End(record, complete);
      ++ended;
    }
  }
  return ended;
}

int TweenSystem::Kill(const Object* target, bool complete) { return target ? Kill(target->id(), complete) : 0; }

int TweenSystem::KillAll(bool complete) {
  BusyScope busy(*this);
  int ended = 0;
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    Record& record = At(active_[i]);
    if (record.phase == Phase::Finished) continue;
    // Ending a sequence retires its children as well; those met later in this loop are skipped and
    // not counted.
    End(record, complete);
    ++ended;
  }
  return ended;
}

void TweenSystem::Pause(TweenHandle tween) {
  // A paused child stays unfinished and so keeps its sequence from finishing.
  if (Record* record = Find(tween)) record->paused = true;
}

void TweenSystem::Play(TweenHandle tween) {
  if (Record* record = Find(tween)) record->paused = false;
}

bool TweenSystem::IsActive(TweenHandle tween) const {
  // An unset handle gives false, which lets Sweep free ended tweens that belong to no sequence. A
  // sequence swept earlier in the same pass fails the generation test below, so its children can
  // go too.
  if (!tween.valid() || tween.index >= capacity()) return false;
  const Record& record = At(tween.index);
  return record.generation == tween.generation && (record.phase == Phase::Waiting || record.phase == Phase::Running);
}

bool TweenSystem::IsTweening(ObjectId target) const {
  if (!target.valid()) return false;
  for (uint32_t index : active_) {
    const Record& record = At(index);
    // Waiting and paused tweens count; ended ones awaiting the sweep do not.
    if (record.phase != Phase::Waiting && record.phase != Phase::Running) continue;
    if (record.target == target || record.owner == target || record.link == target) return true;
  }
  return false;
}

bool TweenSystem::IsTweening(const Object* target) const { return target && IsTweening(target->id()); }

}  // namespace engine

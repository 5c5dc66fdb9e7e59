// The list of timers, advanced once per frame by the scene's Cinematic. Each world keeps its
// own (the game runs one world for the whole run), so a new world starts with no timers and
// the timers of a world end with it. TimeMgr::Wait is the delayed call the race uses: "call
// this once after so many seconds".
//
// A tick walks the list in registration order; timers made by handlers during the tick
// join its end and are ticked in the same pass. Removal is deferred to the end of the
// tick, so the walk only ever sees the list grow. A handler that throws is logged and its
// timer dropped; the other timers and the frame go on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/timers/art_function_timer.h"

// Names one wait: a slot of the pool and the generation of that slot when the wait began.
struct TimerId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a wait

  bool valid() const { return generation != 0; }
  friend bool operator==(TimerId, TimerId) = default;
};

class TimeMgr {
 public:
  TimeMgr() = delete;

  // Read-only views of the current world's lists: every registered timer in registration
  // order, and the timers queued for removal during the current tick.
  static const std::vector<ArtFunCtionTimer*>& Timers();
  static const std::vector<ArtFunCtionTimer*>& RemoveTimers();

  // Calls DoSomething once, in the first tick after which more than fTime seconds of game
  // time have gone by. The id it returns can cancel the wait until it fires.
  static TimerId Wait(float fTime, ArtFunCtionTimer::EventHandler DoSomething);
  template <class Callable>
  static TimerId Wait(float fTime, const engine::Object* link, Callable&& DoSomething) {
    return Wait(fTime, ArtFunCtionTimer::EventHandler(link, std::forward<Callable>(DoSomething)));
  }
  // Stops a wait that has not fired: its handler is never called. An id whose wait has
  // fired, was cancelled or was dropped by RemoveAll does nothing, even once its timer
  // serves another wait.
  static void Cancel(TimerId wait);

  // Makes a derived timer that the manager owns and frees once it has left the list.
  // The reference is good until then.
  template <class Timer, class... Args>
  static Timer& Start(Args&&... args) {
    auto timer = std::make_unique<Timer>(std::forward<Args>(args)...);
    Timer& started = *timer;
    Adopt(std::move(timer));
    return started;
  }

  static void AddTimer(ArtFunCtionTimer* SomeTimer);
  // Deferred: the timer leaves Timers at the end of the current (or next) tick.
  static void RemoveTimer(ArtFunCtionTimer* SomeTimer);
  // One tick of every timer. A call from inside a handler does nothing.
  static void GoUpdate(float DeltaTime);
  // Drops every timer; pending handlers are never called. Inside a handler it also ends
  // the tick pass: the timers after the caller are not ticked this frame.
  static void RemoveAll();

  // Makes the pool hold at least `timers` base timers and the lists room for as many, so
  // that a race that starts with a reservation never allocates for its waits.
  static void Reserve(std::size_t timers);

  // Registered timers, and base timers the pool has made so far (it never shrinks).
  static std::size_t Count();
  static std::size_t PoolSize();

 private:
  friend class ArtFunCtionTimer;
  static void Adopt(std::unique_ptr<ArtFunCtionTimer> timer);
  static void Forget(ArtFunCtionTimer* timer);
  static std::uint32_t TakeFromPool();
  static std::uint32_t MakePooled();
  static void Unregister(ArtFunCtionTimer* timer);
  static void Release(ArtFunCtionTimer* timer);
  static void Recycle();
  static void Fail(ArtFunCtionTimer* timer, const char* reason);
};

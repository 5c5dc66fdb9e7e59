#include "game/timers/time_mgr.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

// Room for a busy race before any list has to grow.
constexpr std::size_t kReservedTimers = 256;

struct PoolSlot {
  std::unique_ptr<ArtFunCtionTimer> timer;
  std::uint32_t generation = 1;
};

struct TimerLists {
  std::vector<ArtFunCtionTimer*> timers;
  std::vector<ArtFunCtionTimer*> removeTimers;
  // Timers that have left the list but may still be running a handler, or still be named
  // in removeTimers: freed or recycled only once that can no longer matter.
  std::vector<ArtFunCtionTimer*> retired;
  // Every base timer Wait has made, named by a TimerId: a slot's generation moves on each
  // time its timer goes back to the free list, so the ids of its earlier waits go stale.
  std::vector<PoolSlot> pool;
  std::vector<std::uint32_t> freeSlots;                  // the pool's slots not in use
  std::vector<std::unique_ptr<ArtFunCtionTimer>> owned;  // derived timers made by Start
  bool ticking = false;
  bool passEnded = false;
  bool recycling = false;

  // Every list a timer can be moved to holds all timers, so that moving never allocates.
  void ReserveForEveryTimer() {
    const std::size_t total = std::max(pool.size() + owned.size(), kReservedTimers);
    for (auto* list : {&timers, &removeTimers, &retired})
      if (list->capacity() < total) list->reserve(total);
    if (freeSlots.capacity() < total) freeSlots.reserve(total);
  }
};

// The lists of a tool or a test that runs timers with no world.
TimerLists loneLists;

// The current world's lists: each world runs its own timers and drops them when it ends.
TimerLists& Lists() {
  engine::World* world = engine::World::Current();
  return world ? world->State<TimerLists>() : loneLists;
}

}  // namespace

const std::vector<ArtFunCtionTimer*>& TimeMgr::Timers() { return Lists().timers; }
const std::vector<ArtFunCtionTimer*>& TimeMgr::RemoveTimers() { return Lists().removeTimers; }

TimerId TimeMgr::Wait(float fTime, ArtFunCtionTimer::EventHandler DoSomething) {
  TimerLists& lists = Lists();
  const std::uint32_t slot = TakeFromPool();
  ArtFunCtionTimer* timer = lists.pool[slot].timer.get();
  timer->Restart(fTime);
  timer->Event = std::move(DoSomething);
  return {slot, lists.pool[slot].generation};
}

void TimeMgr::Cancel(TimerId wait) {
  TimerLists& lists = Lists();
  if (wait.index >= lists.pool.size() || lists.pool[wait.index].generation != wait.generation) return;
  ArtFunCtionTimer* timer = lists.pool[wait.index].timer.get();
  // Fired, or dropped by RemoveAll, but not yet back in the free list: nothing to stop.
  if (!timer->isTicking || timer->registrations_ == 0) return;
  timer->isTicking = false;
  RemoveTimer(timer);
}

std::uint32_t TimeMgr::TakeFromPool() {
  TimerLists& lists = Lists();
  if (lists.freeSlots.empty()) return MakePooled();
  const std::uint32_t slot = lists.freeSlots.back();
  lists.freeSlots.pop_back();
  return slot;
}

void TimeMgr::Adopt(std::unique_ptr<ArtFunCtionTimer> timer) {
  TimerLists& lists = Lists();
  timer->keeper_ = ArtFunCtionTimer::Keeper::Manager;
  ArtFunCtionTimer* adopted = timer.get();
  lists.owned.push_back(std::move(timer));
  lists.ReserveForEveryTimer();
  if (adopted->registrations_ == 0) Release(adopted);
}

void TimeMgr::Reserve(std::size_t timers) {
  TimerLists& lists = Lists();
  if (lists.pool.capacity() < timers) lists.pool.reserve(timers);
  while (lists.pool.size() < timers) lists.freeSlots.push_back(MakePooled());
}

std::uint32_t TimeMgr::MakePooled() {
  TimerLists& lists = Lists();
  const auto slot = static_cast<std::uint32_t>(lists.pool.size());
  auto timer = std::unique_ptr<ArtFunCtionTimer>(new ArtFunCtionTimer(ArtFunCtionTimer::Unregistered{}));
  timer->keeper_ = ArtFunCtionTimer::Keeper::Pool;
  timer->poolSlot_ = slot;
  lists.pool.push_back({std::move(timer)});
  lists.ReserveForEveryTimer();
  return slot;
}

void TimeMgr::AddTimer(ArtFunCtionTimer* SomeTimer) {
  TimerLists& lists = Lists();
  if (!SomeTimer) return;
  if (lists.timers.capacity() == 0) lists.ReserveForEveryTimer();
  lists.timers.push_back(SomeTimer);
  ++SomeTimer->registrations_;
}

void TimeMgr::RemoveTimer(ArtFunCtionTimer* SomeTimer) {
  TimerLists& lists = Lists();
  if (SomeTimer) lists.removeTimers.push_back(SomeTimer);
}

void TimeMgr::GoUpdate(float DeltaTime) {
  TimerLists& lists = Lists();
  if (lists.ticking) return;
  lists.ticking = true;
  lists.passEnded = false;
  // The length is read again before every step: timers made by handlers join this pass.
  for (std::size_t i = 0; i < lists.timers.size() && !lists.passEnded; ++i) {
    ArtFunCtionTimer* timer = lists.timers[i];
    if (!timer) continue;
    try {
      timer->GoUpdate(DeltaTime);
    } catch (const std::exception& failure) {
      Fail(timer, failure.what());
    } catch (...) {
      Fail(timer, "unknown error");
    }
  }
  for (ArtFunCtionTimer* timer : lists.removeTimers)
    if (timer) Unregister(timer);
  lists.removeTimers.clear();
  std::erase(lists.timers, nullptr);
  lists.ticking = false;
  Recycle();
}

void TimeMgr::RemoveAll() {
  TimerLists& lists = Lists();
  for (ArtFunCtionTimer* timer : lists.timers) {
    if (timer && --timer->registrations_ == 0) Release(timer);
  }
  lists.timers.clear();
  if (lists.ticking) {
    lists.passEnded = true;
  } else if (lists.removeTimers.empty()) {
    // Nothing still names the dropped timers, so they can be reused at once.
    Recycle();
  }
}

std::size_t TimeMgr::Count() { return Lists().timers.size(); }

std::size_t TimeMgr::PoolSize() { return Lists().pool.size(); }

void TimeMgr::Fail(ArtFunCtionTimer* timer, const char* reason) {
  timer->isTicking = false;
  engine::Debug::LogError(std::string("TimeMgr: a delayed call failed: ") + reason);
  RemoveTimer(timer);
}

void TimeMgr::Unregister(ArtFunCtionTimer* timer) {
  TimerLists& lists = Lists();
  auto it = std::find(lists.timers.begin(), lists.timers.end(), timer);
  if (it == lists.timers.end()) return;
  lists.timers.erase(it);
  if (--timer->registrations_ == 0) Release(timer);
}

void TimeMgr::Release(ArtFunCtionTimer* timer) {
  TimerLists& lists = Lists();
  if (timer->keeper_ == ArtFunCtionTimer::Keeper::Caller || timer->retired_) return;
  timer->retired_ = true;
  lists.retired.push_back(timer);
}

void TimeMgr::Recycle() {
  TimerLists& lists = Lists();
  // Freeing a timer runs destructors of its handler's captures, which may use the lists:
  // walk by index, read the length again each step, and never recycle twice over.
  if (lists.recycling) return;
  lists.recycling = true;
  for (std::size_t i = 0; i < lists.retired.size(); ++i) {
    ArtFunCtionTimer* timer = lists.retired[i];
    timer->retired_ = false;
    if (timer->registrations_ > 0) continue;  // registered again meanwhile: still in use
    if (timer->keeper_ == ArtFunCtionTimer::Keeper::Pool) {
      timer->Event = nullptr;
      PoolSlot& slot = lists.pool[timer->poolSlot_];
      if (++slot.generation == 0) slot.generation = 1;
      lists.freeSlots.push_back(timer->poolSlot_);
    } else {
      auto owner = std::find_if(lists.owned.begin(), lists.owned.end(),
                                [timer](const auto& owned) { return owned.get() == timer; });
      std::unique_ptr<ArtFunCtionTimer> freed = std::move(*owner);
      lists.owned.erase(owner);
    }
  }
  lists.retired.clear();
  lists.recycling = false;
}

void TimeMgr::Forget(ArtFunCtionTimer* timer) {
  TimerLists& lists = Lists();
  // During a tick the walk's indices must stay valid: leave a gap that the tick sweeps.
  if (lists.ticking) {
    std::replace(lists.timers.begin(), lists.timers.end(), timer, static_cast<ArtFunCtionTimer*>(nullptr));
    std::replace(lists.removeTimers.begin(), lists.removeTimers.end(), timer, static_cast<ArtFunCtionTimer*>(nullptr));
  } else {
    std::erase(lists.timers, timer);
    std::erase(lists.removeTimers, timer);
  }
}

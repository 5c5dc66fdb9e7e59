// The base timer: counts game time up to a target and then calls its handler once.
// Movement and effect timers derive from it and override GoUpdate. Constructing a timer
// registers it with TimeMgr, which is what starts it.
#pragma once

#include <cstdint>

#include "game/timers/timer_event_handler.h"

class TimeMgr;

class ArtFunCtionTimer {
 public:
  using EventHandler = TimerEventHandler;

  explicit ArtFunCtionTimer(float fTime);
  virtual ~ArtFunCtionTimer();
  ArtFunCtionTimer(const ArtFunCtionTimer&) = delete;
  ArtFunCtionTimer& operator=(const ArtFunCtionTimer&) = delete;

  // Advances by DeltaTime seconds; fires once the time accumulated is strictly greater
  // than the target, then queues its own removal.
  virtual void GoUpdate(float DeltaTime);

  EventHandler Event;  // called when the timer fires

 private:
  friend class TimeMgr;
  // Who frees the timer once it has left the list: whoever made it, the manager's pool of
  // base timers for Wait, or the manager itself for timers made with TimeMgr::Start.
  enum class Keeper { Caller, Pool, Manager };
  struct Unregistered {};

  explicit ArtFunCtionTimer(Unregistered) {}
  void Restart(float fTime);

  float TargetTime = 0.0f;   // when the handler fires
  float CurrentTime = 0.0f;  // time accumulated so far
  bool isTicking = false;    // true until the timer has fired
  Keeper keeper_ = Keeper::Caller;
  int registrations_ = 0;    // occurrences in TimeMgr::Timers
  bool retired_ = false;     // waiting to be recycled or freed by the manager
  std::uint32_t poolSlot_ = 0;  // the pool's slot of a base timer made for Wait
};

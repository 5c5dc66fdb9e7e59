// Shared by the timer tests: a world of its own for each test, whose timer manager starts
// empty, and a record of which handler fired on which tick ("name@tick", ticks counted from 1).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/timers/time_mgr.h"

struct TimerTest : ::testing::Test {
  engine::World world;

  static inline std::vector<std::string> fired;
  static inline int tick = 0;

  // A handler that records its name; `then` runs after the record is made.
  template <class Then = void (*)()>
  static ArtFunCtionTimer::EventHandler Mark(const char* name, Then then = [] {}) {
    return {nullptr, [name, then] {
              fired.push_back(std::string(name) + "@" + std::to_string(tick));
              then();
            }};
  }

  static void Run(const std::vector<float>& frames) {
    for (float frame : frames) {
      ++tick;
      TimeMgr::GoUpdate(frame);
    }
  }

  static void Reset() {
    fired.clear();
    tick = 0;
  }
};

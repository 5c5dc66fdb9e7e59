// Shared by the tests of the timers that act on scene objects: a world to put objects in,
// whose timer manager starts empty, and ticks of the manager by hand (no driver in the scene).
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "game/timers/time_mgr.h"
#include "tests/support/expect_near.h"

struct SceneTimerTest : ::testing::Test {
  engine::GameObject* Make(const char* name, glm::vec3 position = glm::vec3(0.0f)) {
    engine::GameObject* object = world.CreateGameObject(name);
    object->transform().SetLocalPosition(position);
    return object;
  }
  static void Tick(float seconds, int times = 1) {
    for (int i = 0; i < times; ++i) TimeMgr::GoUpdate(seconds);
  }

  engine::World world;
};

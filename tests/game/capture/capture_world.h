// A world with the standard systems and a screen, and the pointer and keys the capture aids read.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/standard_systems.h"
#include "tests/support/frame.h"

namespace capture_testing {

class CaptureWorld : public ::testing::Test {
 protected:
  CaptureWorld() {
    engine::InstallStandardSystems(world);
    input().SetScreenSize(720, 1280);
  }
  static engine::Input& input() { return engine::CurrentInput(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }

  engine::World world;
};

}  // namespace capture_testing

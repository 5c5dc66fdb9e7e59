// Gives saves that could not be written another try every little while, without waiting for
// the game's next save: ticked at the end of every frame with the real time gone by.
#pragma once

#include "engine/core/world.h"
#include "engine/store/prefs.h"

namespace engine {

class SaveRetrySystem final : public WorldSystem {
 public:
  void BeginFrame(float unscaledDeltaTime) override { seconds_ += unscaledDeltaTime; }
  void EndFrame() override { Prefs::Current().RetryPending(seconds_); }

 private:
  double seconds_ = 0.0;
};

}  // namespace engine

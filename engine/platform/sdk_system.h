// Lets the publisher SDK report on the frame after it was initialised: ticked at the start
// of every frame, before any game code runs.
#pragma once

#include "engine/core/world.h"
#include "engine/services/publisher_sdk.h"

namespace engine {

class SdkSystem final : public WorldSystem {
 public:
  void BeginFrame(float) override { PublisherSdk::Api().Tick(); }
};

}  // namespace engine

// Lets the publisher SDK report on the frame after it was initialised: ticked at the start
// of every frame, before any game code runs.
#pragma once

#include "engine/core/world.h"
#include "engine/services/publisher_sdk.h"

namespace engine {

class SdkSystem final : public WorldSystem {
 public:
  explicit SdkSystem(World& world) : world_(world) {}
  void BeginFrame(float) override { PublisherSdk::Of(world_).Tick(); }

 private:
  World& world_;
};

}  // namespace engine

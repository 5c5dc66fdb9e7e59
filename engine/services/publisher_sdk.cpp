/*
 * Collects listeners until a Tick finds the SDK initialised, then calls each and forgets it; later
 * ticks serve those added since.
 */
#include "engine/services/publisher_sdk.h"

#include <utility>

#include "engine/core/world.h"

namespace engine {

PublisherSdk& PublisherSdk::Api() {
  if (World* world = World::Current()) return Of(*world);
  static PublisherSdk outsideAnyWorld;
  return outsideAnyWorld;
}

PublisherSdk& PublisherSdk::Of(World& world) { return world.State<PublisherSdk>(); }

void PublisherSdk::AddReadyListener(ReadyListener listener) {
  if (listener) waiting_.push_back(std::move(listener));
}

void PublisherSdk::Initialize() { initialized_ = true; }

void PublisherSdk::Tick() {
  if (!initialized_ || behaviour_ == ReadyBehaviour::Never) return;
  ready_ = true;
  if (waiting_.empty()) return;
  // A listener may add another listener or reset the SDK: call a list nobody else touches.
  calling_.swap(waiting_);
  for (const ReadyListener& listener : calling_) listener();
  // Emptied so that the next swap gives waiting_ an empty list and no listener is called twice.
  calling_.clear();
}

// calling_ is left alone, because a listener may call Reset while Tick is walking that list.
void PublisherSdk::Reset() {
  behaviour_ = ReadyBehaviour::NextFrame;
  initialized_ = false;
  ready_ = false;
  waiting_.clear();
}

}  // namespace engine

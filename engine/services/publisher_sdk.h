// The publisher's SDK as the game's boot scene uses it, without a network: the boot object
// adds a ready listener and initialises it, and the game goes on once it reports ready.
// This offline SDK reports ready on the frame after Initialize. Each world has its own.
#pragma once

#include <functional>
#include <vector>

namespace engine {

class World;

enum class ReadyBehaviour {
  NextFrame,  // ready on the first Tick after Initialize, as a player's run does
  Never,      // stays not ready, for tests of a game that waits on the SDK
};

class PublisherSdk {
 public:
  using ReadyListener = std::function<void()>;

  // The SDK object of the current world; with no world, one kept for that.
  static PublisherSdk& Api();
  // The SDK object of this world.
  static PublisherSdk& Of(World& world);

  // Each listener is called once. One added after the SDK is ready is called on the
  // next Tick, so a late subscriber still hears about it, as a game expects.
  void AddReadyListener(ReadyListener listener);
  // Further calls after the first are ignored.
  void Initialize();
  // Called by the frame loop once per frame, at the start of the frame, before any game
  // code runs, so that Initialize in one frame's code means ready in the next frame.
  void Tick();

  bool initialized() const { return initialized_; }
  bool ready() const { return ready_; }

  void SetReadyBehaviour(ReadyBehaviour behaviour) { behaviour_ = behaviour; }
  // Back to a fresh, uninitialised SDK with no listeners; for tests and restarts.
  void Reset();

 private:
  ReadyBehaviour behaviour_ = ReadyBehaviour::NextFrame;
  bool initialized_ = false;
  bool ready_ = false;
  std::vector<ReadyListener> waiting_;
  std::vector<ReadyListener> calling_;
};

}  // namespace engine

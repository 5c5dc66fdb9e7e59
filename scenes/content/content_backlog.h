// Content the garage does not show (the rivals' faces, the road textures, the race sounds)
// is made a piece at a time in the garage's idle frames rather than at boot, so the game
// opens quickly. A race is built only after FinishContent, so it never waits for a piece
// and never sees one half made.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace scenes {

// One piece of content: paints a picture or writes a sound into its cache. Pieces must be
// safe to run in any world and must not draw from the game's random generator, so when they
// run changes nothing the game does.
using ContentPiece = std::function<void()>;

// Pieces run in the order they were queued.
void QueueContent(ContentPiece piece);
// Runs every queued piece now; what a race build calls before it reads the content.
void FinishContent();
bool ContentPending();

// Works through the queue on the object of the data store, which lives for the whole run:
// nothing in the boot scene, nothing in a scene's first frame (the one that is built, drawn
// and uploaded), then one piece a frame. Counted in pieces, not in time, so what a run has
// made by a given frame is the same on a busy machine as on an idle one; a piece takes a
// few milliseconds (the race music, the longest, about 11).
class ContentBacklog final : public engine::Behaviour<ContentBacklog> {
 public:
  static constexpr int kPiecesPerFrame = 1;

  void Update() override;

 private:
  // The scene of the last frame, to spot a new one: only compared, never followed, and with
  // the build index too, as a new scene may take the old one's place in memory.
  const engine::Scene* seenScene_ = nullptr;
  int seenBuildIndex_ = -1;
};

}  // namespace scenes

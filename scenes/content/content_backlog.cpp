#include "scenes/content/content_backlog.h"

#include <deque>

#include "scenes/scene_catalog.h"

namespace scenes {
namespace {

// Process-wide, as the caches the pieces fill are: a piece queued in one world and run in
// another fills the same cache.
std::deque<ContentPiece>& Queue() {
  static std::deque<ContentPiece> queue;
  return queue;
}

void RunNext() {
  ContentPiece piece = std::move(Queue().front());
  Queue().pop_front();
  piece();
}

}  // namespace

void QueueContent(ContentPiece piece) { Queue().push_back(std::move(piece)); }

void FinishContent() {
  while (!Queue().empty()) RunNext();
}

bool ContentPending() { return !Queue().empty(); }

void ContentBacklog::Update() {
  const engine::Scene& scene = engine::SceneManager::GetActiveScene();
  if (&scene != seenScene_ || scene.buildIndex() != seenBuildIndex_) {
    seenScene_ = &scene;
    seenBuildIndex_ = scene.buildIndex();
    return;
  }
  if (scene.buildIndex() == kBootScene) return;
  for (int piece = 0; piece < kPiecesPerFrame && !Queue().empty(); ++piece) RunNext();
}

}  // namespace scenes

/*
 * Moves and scales this object's direct children when the explode event is raised. Start records
 * every child's pose before subscribing, so both directions aim at values taken from the recorded
 * home and never from where a part happens to be mid-flight.
 */
#include "game/showroom/explode.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/showroom/event_center.h"
#include "game/showroom/gamge_object_util.h"
#include "game/showroom/world_moves.h"

namespace {

constexpr float kLongestDelay = 0.5f;  // parts leave and come back over half a second
constexpr float kLeg = 0.3f;           // one move or one scale

EventCenter::UIEvent::ExplodeHandler ExplodeCallback(Explode* owner) {
  return EventCenter::UIEvent::ExplodeHandler::Of<&Explode::StartExplode>(owner);
}

}  // namespace

void Explode::Start() {
  cacheTransform = &transform();
  // The three lists grow together, so one index means the same child in each.
  for (engine::Transform* child : transform().children()) {
    children.emplace_back(child);
    originalPoses.push_back(child->position());
    originalScales.push_back(child->localScale());
  }
  childCount = static_cast<int>(children.size());
  EventCenter::UIEvent::SubscribeExplode(ExplodeCallback(this));
  subscribed_ = true;
}

void Explode::OnDestroy() {
  // The callback built here equals the one from Start, since equality compares only target and
  // method.
  if (subscribed_) EventCenter::UIEvent::UnsubscribeExplode(ExplodeCallback(this));
}

void Explode::StartExplode(bool on) {
  if (on) {
    Disassamble();
  } else {
    Assamble();
  }
}

void Explode::Disassamble() {
  for (int i = 0; i < childCount; ++i) {
    const float delay = engine::Random::Range(0.0f, kLongestDelay);
    engine::Transform* part = children[static_cast<size_t>(i)].get();
    if (!part) continue;
    // With home x 2, weight 1 and distance 0.5 the part ends at x 3.
    const engine::Vector3& home = originalPoses[static_cast<size_t>(i)];
    // Each coordinate grows by its axis weight times `distance`: a part at the origin stays.
    MoveWorld(part, home + GamgeObjectUtil::MultiplayEachElement(home, offsetAxis) * distance, kLeg).SetDelay(delay);
    // Shrinking waits for the move: a delay of 0.2 s moves until 0.5 s and shrinks until 0.8 s.
    engine::Tweens::Scale(part, engine::Vector3(0.0f), kLeg).SetDelay(delay + kLeg);
  }
}

void Explode::Assamble() {
  for (int i = 0; i < childCount; ++i) {
    const float delay = engine::Random::Range(0.0f, kLongestDelay);
    engine::Transform* part = children[static_cast<size_t>(i)].get();
    if (!part) continue;
    // The reverse order: the part regrows where it stands, then flies home.
    engine::Tweens::Scale(part, originalScales[static_cast<size_t>(i)], kLeg).SetDelay(delay);
    MoveWorld(part, originalPoses[static_cast<size_t>(i)], kLeg).SetDelay(delay + kLeg);
  }
}

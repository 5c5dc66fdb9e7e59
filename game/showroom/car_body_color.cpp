/*
 * Links taps on the body panels and choices on the colour ring to a wave written through the
 * ColorItems. Start prepares the panels and subscribes; a tap only raises an event, and the chosen
 * colour comes back later through ClickColorWheelEvent, which sets up the items and adds a wave.
 * Update advances the waves until one reaches its full length, which finishes them all. Waves
 * share one target colour and one offset per panel, so with several under way the newest, written
 * last, is the one seen.
 */
#include "game/showroom/car_body_color.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera_component.h"
#include "game/showroom/event_center.h"
#include "game/showroom/event_trigger_listener.h"
#include "game/showroom/gamge_object_util.h"
#include "game/showroom/global.h"
#include "game/showroom/sound_manager.h"

namespace {

using BodyClick = EventCenter::EventCallback<engine::GameObject*, const engine::PointerEvent&>;

EventCenter::ConfigEvent::ClickColorWheelHandler ChoiceCallback(CarBodyColor* owner) {
  return EventCenter::ConfigEvent::ClickColorWheelHandler::Of<&CarBodyColor::ClickColorWheelEvent>(owner);
}

// A prefix test: "BodyDoor" passes, "CarBody" does not.
bool IsBodyPart(const engine::GameObject& object) { return object.name().rfind("Body", 0) == 0; }

// The object and its active descendants, in hierarchy order.
void CollectActive(engine::Transform& from, std::vector<engine::Transform*>& out) {
  // An inactive object hides its whole subtree from the search, so panels inactive at start never
  // become clickable or paintable.
  if (!from.gameObject()->activeInHierarchy()) return;
  out.push_back(&from);
  for (engine::Transform* child : from.children()) CollectActive(*child, out);
}


}  // namespace

void CarBodyColor::Start() {
  cacheTransform = &transform();
  waves_.reserve(4);
  InitBodyChildren();
  EventCenter::ConfigEvent::SubscribeClickColorWheel(ChoiceCallback(this));
  // Lets OnDestroy skip the unsubscribing when Start never ran.
  subscribed_ = true;
}

void CarBodyColor::OnDestroy() {
  if (subscribed_) EventCenter::ConfigEvent::UnsubscribeClickColorWheel(ChoiceCallback(this));
}

void CarBodyColor::InitBodyChildren() {
  std::vector<engine::Transform*> hierarchy;
  CollectActive(transform(), hierarchy);
  items.clear();
  for (engine::Transform* part : hierarchy) {
    engine::GameObject* object = part->gameObject();
    // The root is left out even if its own name begins with "Body".
    if (part == &transform() || !IsBodyPart(*object)) continue;
    // The panel's own triangles, so a tap meets the paint where it is drawn.
    GamgeObjectUtil::AddComponentIfNotHave<engine::MeshCollider>(object);
    EventTriggerListener::Get(object)->onClick += BodyClick::Of<&CarBodyColor::OnClickBody>(this);
    items.emplace_back(object->AddComponent<ColorItem>());
  }
  count = static_cast<int>(items.size());
}

void CarBodyColor::OnClickBody(engine::GameObject* go, const engine::PointerEvent& eventData) {
  engine::Debug::Log("点击了" + go->name());
  // Both axes must stay under the limit: with dragData at 5, a move of (4, -4) is a click and (0,
  // 5) is a drag.
  const engine::Vector2 moved = eventData.position - eventData.pressPosition;
  // A press that travelled is the player turning the camera, whichever way it went.
  if (std::abs(moved.x) < static_cast<float>(dragData) && std::abs(moved.y) < static_cast<float>(dragData))
    EventCenter::ConfigEvent::RaiseClickBody(true);
}

void CarBodyColor::ClickColorWheelEvent(engine::Color color, const engine::PointerEvent& eventData) {
  if (Global::Instance && Global::Instance->mainCamera) {
    const engine::Ray ray = Global::Instance->mainCamera->ScreenPointToRay(eventData.position);
    engine::RaycastInfo hit;
    // When the ray hits nothing the items keep their earlier start point, and the colour change
    // still goes ahead.
    if (engine::Physics::Raycast(ray.origin, ray.direction, hit))
      for (auto& item : items)
        if (item) item->SetStartPoint(hit.point);
  }
  for (auto& item : items)
    if (item) item->SetTargetColor(color);
  targetColor = color;
  // The first step is taken here at elapsed 0, and the stored frame number keeps Update from
  // advancing the wave again in the same frame.
  waves_.push_back({0.0f, engine::Time::frameCount()});
  // At elapsed 0 this is true only for a duration of zero or less, where the new colour is applied
  // at once.
  if (Step(waves_.back())) EndWaves();
  if (SoundManager::Instance) SoundManager::Instance->PlayCarColorChange();
}

void CarBodyColor::Update() { TweenOffset(); }

void CarBodyColor::TweenOffset() {
  // Waves are kept oldest first. With a 1.5 second duration, a colour picked 1 second into a wave
  // gets about half a second before that wave ends both.
  for (Wave& wave : waves_) {
    if (wave.startFrame == engine::Time::frameCount()) continue;
    wave.elapsed += engine::Time::deltaTime();
    // Must return at once, because EndWaves clears the vector this loop is walking.
    if (Step(wave)) return EndWaves();
  }
}

bool CarBodyColor::Step(const Wave& wave) {
  WriteOffsets(wave.elapsed);
  return wave.elapsed >= duration;
}

void CarBodyColor::EndWaves() {
  // The oldest wave ends every wave: a colour picked meanwhile is cut short.
  TweenColorComplete();
  waves_.clear();
}

void CarBodyColor::WriteOffsets(float elapsed) {
  const float offset = easeInCubic(elapsed, duration, startOffset, endOffset);
  for (auto& item : items)
    if (item) item->SetOffset(offset);
}

void CarBodyColor::TweenColorComplete() {
  for (auto& item : items) {
    if (!item) continue;
    // The offset goes back and the main colour changes in the same call; resetting the offset
    // alone would bring the old colour back.
    item->SetOffset(startOffset);
    item->SetMainColor(targetColor);
  }
}

float CarBodyColor::easeInCubic(float time, float duration, float start, float end) {
  // Not clamped, so the last step may pass the end value before EndWaves resets it. With the
  // default settings, 0.75 seconds gives t = 0.5 and -5.5 + 55.5 * 0.125 = 1.4375.
  const float t = duration > 0.0f ? time / duration : 1.0f;
  return start + (end - start) * t * t * t;
}

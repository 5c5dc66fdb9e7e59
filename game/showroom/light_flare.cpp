/*
 * Flies a set of lamp flares in from parked places when the lights go on, and back out when they
 * go off or the exploded view opens. Start pairs flares with moving objects by index, records
 * where the objects belong, then parks them. Both flights are staggered by index, and the end of
 * the last outward flight clears the open state and deactivates the object. While open, each
 * update also eases brightness towards a value set by the camera's distance.
 */
#include "game/showroom/light_flare.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "game/showroom/event_center.h"
#include "game/showroom/global.h"
#include "game/showroom/lens_flare_extension.h"
#include "game/showroom/world_moves.h"

namespace {

constexpr float kStagger = 0.05f;  // each flare leaves this much after the one before
constexpr float kFlight = 0.7f;    // one flight in or out
constexpr float kFade = 0.2f;      // one brightness change
constexpr float kFlashLead = 0.2f; // the flash before a flare leaves

EventCenter::UIEvent::LightFlareHandler SwitchCallback(LightFlare* owner) {
  return EventCenter::UIEvent::LightFlareHandler::Of<&LightFlare::LightFlareEvent>(owner);
}
EventCenter::UIEvent::ExplodeHandler ExplodeCallback(LightFlare* owner) {
  return EventCenter::UIEvent::ExplodeHandler::Of<&LightFlare::ExplodeEvent>(owner);
}

// Each axis of the flight on its own ease; the y move is returned for its end.
engine::Tween Fly(engine::Transform* flare, const engine::Vector3& to, float delay, engine::Ease x, engine::Ease y,
                  engine::Ease z) {
  MoveWorldAxis(flare, 0, to.x, kFlight).SetEase(x).SetDelay(delay);
  MoveWorldAxis(flare, 2, to.z, kFlight).SetEase(z).SetDelay(delay);
  // All three axes share one delay and duration, so the end of y is the end of the whole flight.
  return MoveWorldAxis(flare, 1, to.y, kFlight).SetEase(y).SetDelay(delay);
}

}  // namespace

void LightFlare::Start() {
  std::vector<engine::LensFlare*> found;
  gameObject()->GetComponentsInChildren<engine::LensFlare>(found);
  flares.assign(found.begin(), found.end());
  // A scene that gave fewer moving objects than flares drives only the ones it gave.
  count = static_cast<int>(std::min(flares.size(), children.size()));
  // A missing child still gets an entry, which keeps poses and children on the same index. This
  // must run before SetBeginState, which moves the children away from these positions.
  for (const auto& child : children) originalPoses.push_back(child ? child->position() : engine::Vector3(0.0f));
  // Event callbacks are plain method calls on this object, so a raise still reaches it while
  // inactive and TurnOn can wake it.
  gameObject()->SetActive(false);
  EventCenter::UIEvent::SubscribeLightFlare(SwitchCallback(this));
  EventCenter::UIEvent::SubscribeExplode(ExplodeCallback(this));
  subscribed_ = true;
  SetBeginState();
}

void LightFlare::OnDestroy() {
  if (!subscribed_) return;
  EventCenter::UIEvent::UnsubscribeLightFlare(SwitchCallback(this));
  EventCenter::UIEvent::UnsubscribeExplode(ExplodeCallback(this));
}

void LightFlare::LightFlareEvent(bool on) {
  if (on) {
    TurnOn();
  } else {
    TurnOff();
  }
}

void LightFlare::ExplodeEvent(bool on) {
  // Closing the exploded view does not relight the lamps, and lamps that are already off are not
  // sent on another outward flight.
  if (on && opened) TurnOff();
}

void LightFlare::SetBeginState() {
  for (int i = 0; i < count; ++i)
    if (children[static_cast<size_t>(i)]) children[static_cast<size_t>(i)]->SetPosition(Parked(i));
}

void LightFlare::TurnOn() {
  opened = true;
  gameObject()->SetActive(true);
  for (int i = 0; i < count; ++i) {
    const float delay = static_cast<float>(i) * kStagger;
    if (engine::Transform* child = children[static_cast<size_t>(i)].get())
      Fly(child, originalPoses[static_cast<size_t>(i)], delay, engine::Ease::InCubic, engine::Ease::OutSine,
          engine::Ease::InCubic);
    // Lit just before it lands.
    if (engine::LensFlare* flare = flares[static_cast<size_t>(i)].get())
      LensFlareExtension::DoBrightness(flare, 1.0f, kFade).SetDelay(delay + kFlight - 0.1f);
  }
}

void LightFlare::TurnOff() {
  for (int i = 0; i < count; ++i) {
    // Flare 2 leaves at 0.1 + 0.2 = 0.3 s: its flash runs from 0.1 to 0.3 s, and its fade to dark
    // starts on landing at 1.0 s.
    const float delay = static_cast<float>(i) * kStagger + kFlashLead;
    if (engine::LensFlare* flare = flares[static_cast<size_t>(i)].get()) {
      LensFlareExtension::DoBrightness(flare, 1.0f, kFade).SetDelay(delay - kFlashLead);
      LensFlareExtension::DoBrightness(flare, 0.0f, kFade).SetDelay(delay + kFlight);
    }
    engine::Transform* child = children[static_cast<size_t>(i)].get();
    if (!child) continue;
    engine::Tween height =
        Fly(child, Parked(i), delay, engine::Ease::OutSine, engine::Ease::InCubic, engine::Ease::OutSine);
    // The last index leaves latest, so the others have landed by the time its flight ends.
    if (i == count - 1) height.SetLink(this).OnComplete([this] {
      opened = false;
      gameObject()->SetActive(false);
    });
  }
}

void LightFlare::Update() {
  if (!opened || !Global::Instance || !Global::Instance->mainCameraTranfom) return;
  // The camera sits at minus its distance on its pivot's z axis.
  const float z = Global::Instance->mainCameraTranfom->localPosition().z;
  // The share of the remaining gap closed per update; the clamp keeps it from overshooting. With
  // sizeMultiply 3 and z -6 the goal is 0.5, so a share of 0.2 takes brightness from 1.0 to 0.9.
  const float share = std::clamp(engine::Time::fixedDeltaTime() * 10.0f, 0.0f, 1.0f);
  for (auto& flare : flares)
    if (flare) flare->brightness += (-sizeMultiply / z - flare->brightness) * share;
}

#include "game/showroom/color_wheel.h"

#include <charconv>
#include <string>

#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/showroom/event_center.h"
#include "game/showroom/event_trigger_listener.h"
#include "game/showroom/mouse_lock.h"
#include "game/showroom/sound_manager.h"

namespace {

EventCenter::ConfigEvent::ClickBodyHandler BodyCallback(ColorWheel* owner) {
  return EventCenter::ConfigEvent::ClickBodyHandler::Of<&ColorWheel::ClickBodyEvent>(owner);
}

// The swatch's index, from its name written in decimal; none for any other name.
bool ParseIndex(const std::string& name, int& index) {
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data(), end, index);
  return !name.empty() && error == std::errc() && stop == end;
}

}  // namespace

void ColorWheel::Start() {
  InitColliderAddListeners();
  SetBeginState();
  EventCenter::ConfigEvent::SubscribeClickBody(BodyCallback(this));
  subscribed_ = true;
}

void ColorWheel::OnDestroy() {
  if (subscribed_) EventCenter::ConfigEvent::UnsubscribeClickBody(BodyCallback(this));
}

void ColorWheel::InitColliderAddListeners() {
  // The swatches are interface pictures, which take the pointer by their rects: they need
  // no collider of the 3D world.
  using SwatchClick = EventTriggerListener::VoidDelegate::Callback;
  for (const auto& swatch : colorTfs)
    if (swatch) EventTriggerListener::Get(swatch->gameObject())->onClick += SwatchClick::Of<&ColorWheel::OnClickChild>(this);
}

void ColorWheel::SetBeginState() {
  if (anim) anim->SetBeginState(colorTfs);
  if (rootTransform) rootTransform->gameObject()->SetActive(false);
}

void ColorWheel::ClickBodyEvent(bool click) {
  if (click) {
    if (!isOpend) {
      SetPosition();
      ShowColorWheel(true);
    } else {
      ShowColorWheel(false);
    }
    isOpend = !isOpend;
  }
  if (MouseLock::Instance) MouseLock::Instance->Lock(kInputLockSeconds);
}

void ColorWheel::ShowColorWheel(bool show) {
  if (show) {
    if (anim) anim->PlayForward(colorTfs);
    if (rootTransform) rootTransform->gameObject()->SetActive(true);
    if (SoundManager::Instance) SoundManager::Instance->PlayColorWheelShow();
    return;
  }
  engine::Handle<engine::Transform> root = rootTransform;
  if (anim) anim->PlayBackward(colorTfs, [root] {
    if (root) root->gameObject()->SetActive(false);
  });
}

void ColorWheel::SetPosition() {
  if (!rootTransform) return;
  auto* rect = rootTransform->gameObject()->GetComponent<engine::UiRect>();
  if (!rect) return;
  // The ring sits on a parent that spans the screen from its bottom-left corner, laid out in
  // the interface's reference pixels.
  const auto* canvas = rootTransform->gameObject()->GetComponentInParent<engine::Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->anchoredPosition = engine::CurrentInput().mousePosition() / scale;
}

void ColorWheel::OnClickChild(engine::GameObject* go, const engine::PointerEvent& eventData) {
  int index = 0;
  // A swatch named otherwise is a slip in the scene: it does nothing and the ring stays open.
  if (!go || !ParseIndex(go->name(), index) || index < 0 || index >= static_cast<int>(colors.size())) return;
  EventCenter::ConfigEvent::RaiseClickColorWheel(colors[static_cast<size_t>(index)], eventData);
  ShowColorWheel(false);
  isOpend = false;
}

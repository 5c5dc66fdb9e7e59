#include "game/race/destination_info.h"

#include "engine/core/event_log.h"
#include "engine/core/game_object.h"
#include "engine/physics/layers.h"
#include "game/framework/dispatcher.h"
#include "game/race/ai_car.h"
#include "game/race/path_follower.h"
#include "game/race/player_controller.h"

namespace {

void CountFinisher() {
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  if (!player) return;
  if (auto* controller = player->GetComponent<Korvane::PlayerController>()) ++controller->rankingNum;
}

// A lap line in the event log, so a race can be followed from the log alone. A car is named
// with its parent ("Game_Part/Player", "Rival3/Car"): the rivals' cars share one name.
void LogLap(const engine::GameObject& car, int lap, bool isPlayer) {
  if (!engine::EventLog::enabled()) return;
  const engine::Transform* parent = car.transform().parent();
  const std::string name = parent ? parent->gameObject()->name() + "/" + car.name() : car.name();
  engine::EventLog::Emit("lap", {{"car", std::string_view(name)}, {"player", isPlayer}, {"lap", int64_t{lap}}});
}

}  // namespace

// Cars start behind the line, so a car's first pass only crosses the start; each later
// pass is one lap.
void DestinationInfo::OnTriggerEnter(engine::Collider* other) {
  engine::GameObject* car = other ? other->gameObject() : nullptr;
  if (!car || car->layer() != engine::Layers::NameToLayer("DestinationCheck")) return;
  auto* follower = car->GetComponent<PathFollower>();
  if (!follower) return;
  ++follower->passTimes;
  const bool isPlayer = car->GetComponent<AICar>() == nullptr;
  if (isPlayer && follower->passTimes == 1) {
    Korvane::Dispatcher::Instance().SendMessage(Korvane::MessageType::StartSlider);
    return;
  }
  if (follower->passTimes > 1) LogLap(*car, follower->passTimes - 1, isPlayer);
  if (follower->passTimes != Laps() + 1) return;
  follower->StopCar();
  CountFinisher();
  if (isPlayer) Korvane::Dispatcher::Instance().SendMessage(Korvane::MessageType::GameWin);
}

#include "game/race/destination_info.h"

#include <cmath>

#include "engine/core/event_log.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/layers.h"
#include "game/framework/dispatcher.h"
#include "game/race/ai_car.h"
#include "game/race/path_follower.h"
#include "game/race/player_controller.h"

namespace {

// The place of the car that has just finished: how many cars have finished so far.
int CountFinisher() {
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  auto* controller = player ? player->GetComponent<Korvane::PlayerController>() : nullptr;
  return controller ? ++controller->rankingNum : 0;
}

// A car is named with its parent ("Game_Part/Player", "Rival3/Car"): the rivals' cars share one name.
std::string LoggedName(const engine::GameObject& car) {
  const engine::Transform* parent = car.transform().parent();
  return parent ? parent->gameObject()->name() + "/" + car.name() : car.name();
}

// A lap line in the event log, so a race can be followed from the log alone.
void LogLap(const engine::GameObject& car, int lap, bool isPlayer) {
  if (!engine::EventLog::enabled()) return;
  engine::EventLog::Emit("lap", {{"car", std::string_view(LoggedName(car))}, {"player", isPlayer}, {"lap", int64_t{lap}}});
}

// The race time to the millisecond, as a stopwatch shows it.
void LogFinish(const engine::GameObject& car, bool isPlayer, int place, double seconds) {
  if (!engine::EventLog::enabled()) return;
  engine::EventLog::Emit("finish", {{"car", std::string_view(LoggedName(car))},
                                    {"player", isPlayer},
                                    {"place", int64_t{place}},
                                    {"time", std::round(seconds * 1000.0) / 1000.0}});
}

}  // namespace

void DestinationInfo::Awake() {
  Korvane::Dispatcher::Instance().AddListener(Korvane::MessageType::GameStart,
                                              Korvane::EventListenerDelegate(this, &DestinationInfo::NoteStart));
}

void DestinationInfo::OnDestroy() {
  Korvane::Dispatcher::Instance().RemoveListener(Korvane::MessageType::GameStart,
                                                 Korvane::EventListenerDelegate(this, &DestinationInfo::NoteStart));
}

void DestinationInfo::NoteStart(Korvane::Message&) { startTime_ = engine::Time::timeAsDouble(); }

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
  LogFinish(*car, isPlayer, CountFinisher(), engine::Time::timeAsDouble() - startTime_);
  if (isPlayer) Korvane::Dispatcher::Instance().SendMessage(Korvane::MessageType::GameWin);
}

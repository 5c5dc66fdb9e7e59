#include "game/progression/race_hud.h"

#include <cstdio>

#include "game/progression/game_play_part.h"

namespace {

int Laps() {
  const GamePlayPart* part = GamePlayPart::instance.get();
  return part && part->targetRing > 0 ? part->targetRing : 1;
}

}  // namespace

void RaceHud::Start() {
  std::vector<PathFollower*> found;
  if (engine::GameObject* rivals = aiCarList.get()) rivals->GetComponentsInChildren<PathFollower>(found, true);
  rivals_.assign(found.begin(), found.end());
  Update();
}

void RaceHud::Update() {
  // Rivals that finish later count on past the player's own place, so it is kept as it was.
  const Korvane::PlayerController* car = player.get();
  const PathFollower* own = car ? car->pathFollower.get() : nullptr;
  if (finishedPlace_ == 0 && own && own->passTimes > Laps()) finishedPlace_ = car->rankingNum;
  Show(placeText.get(), place_, Place(), static_cast<int>(rivals_.size()) + 1);
  Show(lapText.get(), lap_, Lap(), Laps());
  const PropCollision* coins = pickUps.get();
  Show(coinText.get(), coins_, coins ? coins->coinsTaken : 0, -1);
}

int RaceHud::Place() const {
  const Korvane::PlayerController* car = player.get();
  const PathFollower* own = car ? car->pathFollower.get() : nullptr;
  if (!own) return 1;
  if (finishedPlace_ > 0) return finishedPlace_;
  // Every car counts its distance the way the race is driven, unwrapped, so the further one
  // is ahead whatever lap it is on.
  int ahead = 0;
  for (const auto& rival : rivals_)
    if (const PathFollower* other = rival.get(); other && other->distanceTravelled_clone > own->distanceTravelled_clone)
      ++ahead;
  return 1 + ahead;
}

int RaceHud::Lap() const {
  const Korvane::PlayerController* car = player.get();
  const PathFollower* own = car ? car->pathFollower.get() : nullptr;
  const int laps = Laps();
  // The cars start behind the line: the first pass starts lap 1, each later pass the next.
  const int lap = own ? own->passTimes : 1;
  return lap < 1 ? 1 : (lap > laps ? laps : lap);
}

void RaceHud::Show(engine::UiText* text, Shown& shown, int first, int second) {
  if (!text || (shown.first == first && shown.second == second)) return;
  shown = {first, second};
  // Room for any two numbers; the places and laps shown fit the string's own buffer, so
  // assigning them allocates nothing.
  char buffer[24];
  if (second >= 0)
    std::snprintf(buffer, sizeof buffer, "%d/%d", first, second);
  else
    std::snprintf(buffer, sizeof buffer, "%d", first);
  text->text = buffer;
}

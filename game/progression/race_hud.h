// The race's heads-up display: where the player stands among the cars ("2/6"), the lap being
// driven ("1/3") and the coins taken in this race. Texts are written into fixed buffers and
// only when a value changes, so a running race allocates nothing for them.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_text.h"
#include "game/race/path_follower.h"
#include "game/race/player_controller.h"
#include "game/race/prop_collision.h"

class RaceHud final : public engine::Behaviour<RaceHud> {
 public:
  void Start() override;
  void Update() override;

  // The player's place: 1 plus the rivals further along the track; once the player has
  // finished, the place they finished in.
  int Place() const;
  // The lap being driven, from 1 until the player has finished the last.
  int Lap() const;

  engine::Handle<Korvane::PlayerController> player;  // the player's car (its follower and finishing place)
  engine::Handle<engine::GameObject> aiCarList;      // the rivals, each with a PathFollower somewhere under it
  engine::Handle<PropCollision> pickUps;             // the player's pick-up handler, which counts coins
  engine::Handle<engine::UiText> placeText;          // "2/6"
  engine::Handle<engine::UiText> lapText;            // "1/3"
  engine::Handle<engine::UiText> coinText;           // "40"

 private:
  struct Shown {
    int first = -1;
    int second = -1;
  };
  // Writes "first/second" (or "first" when second is negative) when it differs from `shown`.
  static void Show(engine::UiText* text, Shown& shown, int first, int second);

  std::vector<engine::Handle<PathFollower>> rivals_;
  Shown place_, lap_, coins_;
  int finishedPlace_ = 0;
};

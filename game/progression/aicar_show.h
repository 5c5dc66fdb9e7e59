// A rival car's part in the show before the race: a random car body, name and portrait,
// the drop onto the track when its turn comes, and the move animation at the start.
#pragma once

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/progression/data.h"
#include "game/race/ai_car.h"
#include "game/race/car_collision.h"

// The race library's drivers reach the show through AicarShowBase, which they can see.
class AicarShow final : public engine::Behaviour<AicarShow, AicarShowBase> {
 public:
  void Awake() override;
  void Start() override;

  // Drops the car in from above, then shows its name and portrait.
  void ShowCar();
  // Called by the AI driver when the race starts.
  void CarStartMove() override;
  void SetHeadIcon(const Data::Picture& icon);

  engine::Handle<engine::GameObject> model;     // the holder the car body is made under
  engine::Handle<engine::UiImage> headIcon;     // the rival's portrait over the car
  engine::Handle<engine::UiText> playerName;    // the rival's name over the car
  engine::Handle<AICar> aICar;                  // this car's driver
  engine::Handle<CarCollision> carCollision;    // this car's contact handler
  engine::Handle<engine::Animation> carAni;     // plays "CarIdle" and "CarMove"
  engine::Handle<engine::GameObject> car;       // the car body; a scene may set it, else made on start

 private:
  void Reveal();

  Data::Picture shownIcon;                 // keeps the portrait alive while it is shown
};

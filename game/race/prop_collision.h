// A car's pick-up handler: its trigger meets coins (layer "Coin") and prop boxes (layer
// "Cube") on the road. A coin pays the player 10 money; a box taken by the player runs a
// short roller above the car and then arms the car's rockets. Pick-ups come back 0.5 s after
// they are taken, for the next car or the next lap.
//
// Children found by name: "RollCube", a direct child, is the roller display; "PropImg", a
// child of rollTr, is the picture on the strip where the roller stops.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/math/types.h"
#include "engine/ui/ui_rect.h"
#include "game/framework/message.h"

class PropCollision final : public engine::Behaviour<PropCollision> {
 public:
  // What a coin pays into the player's account; with no account, coins pay nothing.
  static constexpr float kCoinValue = 10.0f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider* other) override;

  void PropUse(Korvane::Message& meg);

  bool isAiCar = true;                           // cleared in the scene for the player's car
  engine::Handle<engine::UiRect> rollTr;         // the roller strip of prop pictures
  bool isAction = false;                         // a box is taken and its roller has not finished
  int coinsTaken = 0;                            // coins this car has taken this race (the race's display reads it)
  std::vector<engine::Handle<engine::GameObject>> rocket;  // the car's rockets, armed when the roller stops

 private:
  void TakeBox(engine::GameObject* box);
  void TakeCoin(engine::GameObject* coin);
  void StartRoller();
  void StopRoller();
  // Activates the rockets that are hidden; with every rocket still flying, the next one to
  // come back is armed instead.
  void ArmRockets();
  bool ArmOneHidden();
  engine::GameObject* RollCube() const;

  bool isGetProp = false;    // the player holds a prop that has not been fired
  int pendingArms_ = 0;      // rockets owed by a box taken while every rocket was in flight
};

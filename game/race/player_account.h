// What the race asks of the player's lasting data: the car chosen in the garage, whose body
// the player's car copies, and the purse that coins pay into. The player data store sits
// above the race and is this account; it registers itself with its world when it starts.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/framework/world_instance.h"

class PlayerAccount : public engine::Component {
 public:
  static inline Korvane::WorldInstance<PlayerAccount> registered;

  virtual void AddMoney(float addNum) = 0;
  virtual engine::GameObject* GetPlayerCar() const = 0;

 protected:
  PlayerAccount() = default;
  PlayerAccount(const PlayerAccount&) = default;
};

// The player's lasting state (level, guide done, money, unlocked cars), written to the save
// store the moment it changes, and the pools a race draws its look from: rivals' faces and
// names, rival car templates, road textures and skies. Made once per run and kept; it is the
// account the race pays coins into and takes the chosen car from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/framework/world_instance.h"
#include "game/race/player_account.h"

class Data final : public engine::Behaviour<Data, PlayerAccount> {
 public:
  using Picture = std::shared_ptr<const engine::Texture>;

  // The registered store that every other part of the game reads.
  static inline Korvane::WorldInstance<Data> instancce;

  void Start() override;

  void AddMoney(float addNum) override;
  void ReduceMoney(float num) { AddMoney(-num); }
  bool EnoughMoney(float targetNum) const { return !(targetNum > Money); }
  float GetMoney() const { return Money; }
  void addUnLockCar(const std::string& name);
  void SetPlayerCar(engine::GameObject* obj);
  engine::GameObject* GetPlayerCar() const override { return PlayerCar.get(); }
  // After a won race: the guide level is marked done, otherwise the level steps 1, 2, 3, 1.
  void UpdateLevel();
  // Pays the reward for finishing in place `num` and returns it.
  float LevelPassMoney(int num);

  void ResetHeadPool();
  // Draws without repetition; null (or an empty name) once the pool is empty.
  Picture GetHeadSprite();
  std::string GetHeadName();
  // Null when there are no rival cars.
  engine::GameObject* GetRandomCar() const;
  void SetRandomRoadTextrue();
  // Null when there are no skies.
  std::shared_ptr<engine::Material> GetRandomSkyBox() const;

  float Money = 0.0f;              // mirrors "Money"
  int unLockLevel = 1;             // the next level scene to play; mirrors "GameLevel"
  bool isGuideLevel = false;       // the guide level is not won yet; mirrors "GuideLevel"
  std::vector<std::string> unLockCar;  // in the order unlocked; mirrors "UnlockCar"

  std::vector<Picture> headSprites;                      // every rival's portrait
  std::vector<std::string> headName;                     // every rival's name
  std::vector<engine::Handle<engine::GameObject>> carList;  // rival car templates
  std::vector<std::shared_ptr<engine::Material>> skyBox;    // sky materials
  std::vector<std::shared_ptr<engine::Material>> roadList;  // the race scenes' road materials
  std::vector<Picture> roadTextureList;                  // road textures

 private:
  void LoadPlayerData();
  void CorrectSavedValues();

  engine::Handle<engine::GameObject> PlayerCar;  // the car chosen in the garage
  std::vector<Picture> headSpritesPools;         // portraits not yet drawn in this race
  std::vector<std::string> headNamePools;        // names not yet drawn in this race
};

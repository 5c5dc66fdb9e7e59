// The start panel's show before a race: the player takes a random portrait slot, the
// rivals drop in one by one and fill the others, three countdown pictures follow and then
// GameStart lets the cars go.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_image.h"

class AicarShow;

class StartUI final : public engine::Behaviour<StartUI> {
 public:
  void Start() override;
  // Runs the rivals' introduction and the countdown, ending with GameStart.
  void OnStart();

  std::vector<engine::Handle<engine::UiImage>> playerImg;  // portrait slots; the player's is taken out on start
  std::vector<engine::Handle<engine::GameObject>> number;  // the three countdown pictures, in order
  engine::Handle<engine::Transform> aiCarTra;              // each child's first child holds a rival's AicarShow
  std::shared_ptr<const engine::Texture> playerIcon;       // the player's portrait
  float time = 3.0f;                                       // seconds the rivals' introduction lasts
  engine::Handle<engine::Transform> waitTips;              // the hint that pulses until the countdown

 private:
  void ShowCar(float time);
  void BeginCountdown();
  void ShowNumber(size_t shown);
  void SendGameStart();

  std::vector<engine::Handle<AicarShow>> carList;  // entry i belongs to rival slot i
  float jiange = 0.0f;                             // seconds between two rivals
  std::vector<int> carIndex;                       // rival slots not yet introduced
};

// The car's lights: a lens flare per lamp that flies in from afar to its lamp and lights up
// when the lights come on, and flashes, flies back out and fades when they go off. While on,
// the flares grow as the camera comes nearer. Opening the exploded view turns them off.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/render/lens_flare.h"

class LightFlare final : public engine::Behaviour<LightFlare> {
 public:
  std::vector<engine::Handle<engine::LensFlare>> flares;    // every flare in its hierarchy
  std::vector<engine::Handle<engine::Transform>> children;  // what moves, one per flare, same order
  std::vector<engine::Vector3> originalPoses;               // world position of each child at start: its lamp
  int count = 0;
  float positionMultiply = 2.5f;  // a parked flare waits at its lamp's position times this
  bool opened = false;            // the lights are on
  float sizeMultiply = 20.0f;     // brightness times the camera's distance while on

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void LightFlareEvent(bool on);
  void ExplodeEvent(bool on);
  void TurnOn();
  void TurnOff();
  void SetBeginState();

 private:
  engine::Vector3 Parked(int i) const { return originalPoses[static_cast<size_t>(i)] * positionMultiply; }
  bool subscribed_ = false;
};

// The interface pictures, painted once a run and shared by the garage and every race scene (the
// interface holds plain pointers to them, so they must outlive every scene). The panels and
// buttons the garage shows are painted when first asked for; the race's own pictures (the
// countdown's numbers, the icons, the hint's finger) are painted in the garage's idle frames
// after QueueRaceArt, and a race is built only once they are all there.
#pragma once

#include <array>
#include <memory>

#include "engine/render/texture.h"

namespace scenes {

struct RaceArt {
  std::array<std::shared_ptr<const engine::Texture>, 3> countdown;  // "3", "2", "1", in the order shown
  std::shared_ptr<const engine::Texture> panel;     // the win and lose panels' backing
  std::shared_ptr<const engine::Texture> button;      // amber: the panels' buttons
  std::shared_ptr<const engine::Texture> goButton;    // green: the button that carries on (Resume)
  std::shared_ptr<const engine::Texture> darkButton;  // the top corners' round buttons
  std::shared_ptr<const engine::Texture> slot;      // behind a portrait on the start panel
  std::shared_ptr<const engine::Texture> progressTrack;
  std::shared_ptr<const engine::Texture> progressFill;
  std::shared_ptr<const engine::Texture> playerIcon;  // the player's own face
  // The pictures on the pick-up roller's strip.
  std::shared_ptr<const engine::Texture> coinIcon;
  std::shared_ptr<const engine::Texture> rocketIcon;
  std::shared_ptr<const engine::Texture> propBox;
  std::shared_ptr<const engine::Texture> finger;  // the first race's steering hint
  std::shared_ptr<const engine::Texture> marker;  // points down at the player's own car
};

const RaceArt& Art();
void QueueRaceArt();

}  // namespace scenes

// A line of news for the player over whatever is on screen, near the top, that fades away
// after a few seconds and never catches a touch: for what the engine itself must tell the
// player (saves that cannot be written), which no scene of the game has a place for.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/alpha_group.h"

namespace engine {

class NoticeBanner final : public Behaviour<NoticeBanner> {
 public:
  static constexpr float kShownSeconds = 5.0f;  // fully shown, then
  static constexpr float kFadeSeconds = 0.6f;   // fading out
  static constexpr int kSortOrder = 1000;       // above every canvas of the game

  // Puts `words` on screen in the current world, kept across scene loads until it fades.
  static NoticeBanner* Show(std::string_view words);

  void Update() override;

 private:
  AlphaGroup* group_ = nullptr;
  float left_ = kShownSeconds + kFadeSeconds;
};

}  // namespace engine

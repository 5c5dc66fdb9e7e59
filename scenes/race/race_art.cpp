#include "scenes/race/race_art.h"

#include "scenes/content/picture.h"
#include "scenes/content/portraits.h"
#include "scenes/content/textures.h"

namespace scenes {

const RaceArt& Art() {
  static const RaceArt art = [] {
    engine::TextureOptions clamped;
    clamped.wrap = engine::TextureWrap::Clamp;
    RaceArt made;
    for (int i = 0; i < 3; ++i) made.countdown[static_cast<size_t>(i)] = MakeTexture(CountdownImage(3 - i), clamped);
    made.panel = MakeTexture(PanelImage(Rgb(30, 40, 70, 0.92f)), clamped);
    made.button = MakeTexture(PanelImage(Rgb(250, 180, 40)), clamped);
    made.goButton = MakeTexture(PanelImage(Rgb(60, 190, 90)), clamped);
    made.darkButton = MakeTexture(PanelImage(Rgb(30, 40, 70, 0.8f)), clamped);
    made.slot = MakeTexture(PanelImage(Rgb(255, 255, 255, 0.35f)), clamped);
    made.progressTrack = MakeTexture(ProgressTrackImage(), clamped);
    made.progressFill = MakeTexture(ProgressFillImage(), clamped);
    made.playerIcon = MakeTexture(PlayerPortrait(), clamped);
    made.coinIcon = MakeTexture(CoinIconImage(), clamped);
    made.rocketIcon = MakeTexture(RocketIconImage(), clamped);
    made.propBox = MakeTexture(PropBoxImage(), clamped);
    made.finger = MakeTexture(FingerImage(), clamped);
    made.marker = MakeTexture(MarkerArrowImage(), clamped);
    return made;
  }();
  return art;
}

}  // namespace scenes

#include "scenes/race/race_art.h"

#include <functional>

#include "scenes/content/content_backlog.h"
#include "scenes/content/picture.h"
#include "scenes/content/portraits.h"
#include "scenes/content/textures.h"

namespace scenes {
namespace {

engine::TextureOptions Clamped() {
  engine::TextureOptions clamped;
  clamped.wrap = engine::TextureWrap::Clamp;
  return clamped;
}

std::shared_ptr<const engine::Texture> Panel(engine::Color fill) {
  return MakeTextureWhenDrawn(kPanelImageSize, kPanelImageSize, [fill] { return PanelImage(fill); }, Clamped());
}

// The plain panels and buttons the garage shares with the races, each painted when it is
// first drawn: the garage's first picture waits only for those it shows.
RaceArt& Painted() {
  static RaceArt art = [] {
    RaceArt made;
    made.panel = Panel(Rgb(30, 40, 70, 0.92f));
    made.button = Panel(Rgb(250, 180, 40));
    made.goButton = Panel(Rgb(60, 190, 90));
    made.darkButton = Panel(Rgb(30, 40, 70, 0.8f));
    made.slot = Panel(Rgb(255, 255, 255, 0.35f));
    made.coinIcon = MakeTextureWhenDrawn(kCoinIconSize, kCoinIconSize, CoinIconImage, Clamped());
    return made;
  }();
  return art;
}

using Slot = std::shared_ptr<const engine::Texture>;

// Paints `slot` as a piece of the garage's idle frames, unless an earlier piece has.
void Queue(Slot& slot, std::function<engine::Image()> paint) {
  if (slot) return;
  QueueContent([&slot, paint = std::move(paint)] { if (!slot) slot = MakeTexture(paint(), Clamped()); });
}

}  // namespace

const RaceArt& Art() { return Painted(); }

void QueueRaceArt() {
  RaceArt& art = Painted();
  for (int i = 0; i < 3; ++i) Queue(art.countdown[static_cast<size_t>(i)], [i] { return CountdownImage(3 - i); });
  Queue(art.progressTrack, ProgressTrackImage);
  Queue(art.progressFill, ProgressFillImage);
  Queue(art.playerIcon, PlayerPortrait);
  Queue(art.rocketIcon, RocketIconImage);
  Queue(art.propBox, PropBoxImage);
  Queue(art.finger, FingerImage);
  Queue(art.marker, MarkerArrowImage);
}

}  // namespace scenes

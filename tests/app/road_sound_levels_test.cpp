// The road's sounds as a race plays them, with the game's own clips and players: each moment
// is heard over the race music, and neither one sound nor a rocket hit's blast and whoosh
// together drive the mix into its clipping bend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/platform/standard_systems.h"
#include "engine/store/prefs.h"
#include "game/feedback/music_controller.h"
#include "game/feedback/road_feedback.h"
#include "game/race/contact_feedback.h"
#include "scenes/content/sounds.h"
#include "tests/support/frame.h"

namespace {

using Sound = ContactFeedback::Sound;

constexpr float kBend = 0.8f;  // where the mixer starts to bend loud samples down

struct Levels {
  float peak = 0.0f;
  float loudness = 0.0f;  // root mean square
};

struct RoadSoundLevels : ::testing::Test {
  void SetUp() override {
    engine::InstallStandardSystems(world);
    // Every clip made at once, as a race finds them after the garage has made its backlog.
    world.AddScene(0, "Race", [] {
      scenes::Sounds();
      scenes::BuildSoundPlayers();
    });
    world.LoadScene(0);
    world.Frame(kFrame);
    world.CreateGameObject("RoadFeedback")->AddComponent<RoadFeedback>();
    mixer = &world.GetSystem<engine::AudioSystem>()->mixer();
  }
  // The next `seconds` of the mix, as its loudest sample and its loudness.
  Levels Render(float seconds) {
    std::vector<float> out(2 * static_cast<size_t>(seconds * static_cast<float>(mixer->sampleRate())));
    mixer->Render(out.data(), static_cast<int>(out.size() / 2));
    Levels levels;
    double sum = 0;
    for (float sample : out) {
      levels.peak = std::max(levels.peak, std::abs(sample));
      sum += static_cast<double>(sample) * sample;
    }
    levels.loudness = static_cast<float>(std::sqrt(sum / static_cast<double>(out.size())));
    return levels;
  }

  engine::World world;
  engine::Mixer* mixer = nullptr;
};

TEST_F(RoadSoundLevels, EachMomentIsHeardOverTheRaceMusicWithoutClipping) {
  const struct {
    const char* what;
    std::vector<Sound> sounds;  // played together
  } cases[] = {
      {"coin", {Sound::Coin}},
      {"bump", {Sound::Bump}},
      {"rocket launch", {Sound::RocketLaunch}},
      {"rocket hit", {Sound::KnockedFlying, Sound::RocketBlast}},
  };
  MusicController::Instance()->BG_Play();
  const Levels music = Render(1.0f);
  ASSERT_GT(music.loudness, 0.0f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (Sound sound : c.sounds) ContactFeedback::Play(sound);
    const Levels mix = Render(0.25f);
    fprintf(stderr, "DBG %s peak=%.3f rms=%.3f music peak=%.3f rms=%.3f\n", c.what, mix.peak, mix.loudness, music.peak, music.loudness);
    EXPECT_GT(mix.loudness, 1.5f * music.loudness) << "heard over the music";
    EXPECT_LE(mix.peak, kBend) << "not bent by the mixer's clipping";
    Render(1.0f);  // let it die away
  }
}

}  // namespace

// "LuPing": the scene for recording the game's promotional footage. A race runs as in the
// game, with a finger over it that follows the pointer, so the footage shows a finger
// steering; under the race, two corner views show the car being raced on a turntable beside
// the gesture hand, and the walker in its yard with its thumb stick and gold to pick up.
// The take opens with the music fading up while the studio camera flies in and the car drops
// onto the turntable, where the hand gives it a thumbs up.
#include "engine/ui/canvas.h"
#include "game/feedback/music_controller.h"
#include "game/timers/fade_timers.h"
#include "game/timers/func.h"
#include "game/timers/time_mgr.h"
#include "scenes/capture/finger_overlay.h"
#include "scenes/capture/studio_set.h"
#include "scenes/capture/walker_yard.h"
#include "scenes/content/sounds.h"
#include "scenes/race/race_scene.h"
#include "scenes/scene_catalog.h"

namespace scenes {
namespace {

constexpr int kCornersSortOrder = 5;  // over the race's panels, under the finger
constexpr float kMusicFadeSeconds = 3.0f;
constexpr float kFlyInAt = 0.5f;
constexpr float kFlyInSeconds = 3.5f;
constexpr float kDropAt = kFlyInAt + kFlyInSeconds - 0.6f;
constexpr float kDropSeconds = 0.9f;
constexpr engine::Vector3 kCarOnTurntableScale{0.8f, 0.8f, 0.8f};

// The race of the footage: the first level's sweeping loop, the player on the last row with
// a rival either side, so that cars are in shot all round, three laps to give a long take.
RaceLayout FootageRace() {
  RaceLayout race;
  race.track = Level1Track();
  race.laps = 3;
  race.player = {-16.0f, 0.0f, 20.0f};
  race.rivals = {{-4.0f, -3.0f, 19.5f}, {-4.0f, 3.0f, 20.5f}, {-10.0f, -3.0f, 19.0f},
                 {-10.0f, 3.0f, 21.0f}, {-16.0f, -3.5f, 20.5f}, {-16.0f, 3.5f, 19.5f}};
  return race;
}

// The music controller lives across scenes and starts the race's tune as the scene opens;
// the take begins silent and the tune swells in.
void FadeUpMusic() {
  if (MusicController* music = MusicController::Instance())
    TimeMgr::Start<AudioFadeTimer>(music->gameObject(), 0.0f, MusicController::kMusicVolume, kMusicFadeSeconds);
}

// The camera swoops in from high on the left, curving down onto its seat while it keeps the
// turntable in view; the car falls in from above as the camera settles, growing to its size.
void ScriptOpening(const StudioSet& studio) {
  Func::HermiteMove(kFlyInAt, studio.camera, studio.turntable, kStudioSeat, kFlyInSeconds, 18.0f, 0.35f, 12.0f, -0.2f);
  Func::PointAt(kFlyInAt, studio.camera, studio.turntable, kStudioLookAt, kFlyInSeconds, true, true, false);
  if (studio.car) {
    Func::DelayedSetable(kDropAt, studio.car, true);
    Func::ScaleChange(kDropAt, studio.car, nullptr, kCarOnTurntableScale, kDropSeconds, 0.0f, 2.0f);
  }
  Func::CallAnim(kDropAt + kDropSeconds, studio.hand, "ThumbUp", 0.3f);
  Func::DelayDo(0.0f, FadeUpMusic);
}

}  // namespace

void BuildLuPing() {
  // Opened straight from the command line there are no sound players yet; the footage
  // wants the race's music from its first frame, so its clips are made now.
  Sounds();
  BuildSoundPlayers();
  BuildRaceScene(FootageRace());
  engine::GameObject* corners = engine::GameObject::Create("CornerCanvas");
  auto* canvas = corners->AddComponent<engine::Canvas>();
  canvas->sortOrder = kCornersSortOrder;
  // In a landscape window the thumb stick keeps to the height of its corner.
  canvas->screenMatchMode = engine::ScreenMatchMode::Expand;
  BuildWalkerYard(corners);
  ScriptOpening(BuildStudioSet(corners));
  BuildFingerOverlay();
}

}  // namespace scenes

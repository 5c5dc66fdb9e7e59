/*
 * Plays the game's sounds into a mixer and checks them in two ways: the rendered samples show what
 * can be heard, and the captured event log shows which clips were started and in what order. Calls
 * reach the controllers directly, over the message bus or through the contact hook. A stored
 * SoundState has to be written before Build, which makes the controllers that read it. The bus and
 * the preferences are not part of the world, so what they hold can outlast it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source_component.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/synth.h"
#include "engine/core/event_log.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "game/feedback/music_controller.h"
#include "game/feedback/play_on_show.h"
#include "game/feedback/praise_controller.h"
#include "game/feedback/road_feedback.h"
#include "game/feedback/sound_controller.h"
#include "game/feedback/sound_cues.h"
#include "game/feedback/sound_toggle.h"
#include "game/framework/dispatcher.h"
#include "game/race/contact_feedback.h"
#include "tests/support/frame.h"

namespace {

using Korvane::MessageType;

// The name matters, because the log tells clips apart by it; the tone gives Loudness something
// other than silence to find.
engine::ClipPointer Beep(const char* name, float seconds = 0.5f) {
  return engine::Synth::MakeClip(name, engine::Synth::Tone(engine::Waveform::Sine, 440.0f, seconds, 0.5f));
}

// The three sound controllers, each on an object of its own with its own audio source, in a
// world that mixes sound; the event log is captured.
struct SoundTest : ::testing::Test {
  void SetUp() override {
    audio = world.AddSystem(std::make_unique<engine::AudioSystem>(world));
    engine::EventLog::SetSink([this](const std::string& line) { events.push_back(line); });
  }

  // playOnAwake is off so that nothing sounds until a test asks for it, which keeps the log and
  // the voice count predictable. T needs an audiosource field.
  template <class T>
  T* MakeController(const char* name) {
    engine::GameObject* holder = world.CreateGameObject(name);
    auto* source = holder->AddComponent<engine::AudioSourceComponent>();
    source->playOnAwake = false;
    source->loop = true;
    T* controller = holder->AddComponent<T>();
    controller->audiosource = source;
    return controller;
  }
  // Called by the tests themselves rather than by SetUp, so that a stored switch can be put in
  // place first. Until then sound, praise and music are null and Muted cannot be called. The
  // closing frame lets the new components start.
  void Build() {
    sound = MakeController<SoundController>("SoundController");
    sound->click = Beep("click", 0.2f);
    sound->prop = Beep("box");
    praise = MakeController<PraiseController>("PraiseController");
    praise->win = Beep("praise_win");
    music = MakeController<MusicController>("MusicController");
    music->menuScene = Beep("garage_music", 2.0f);
    music->playScene = Beep("race_music", 2.0f);
    world.Frame(kFrame);
  }
  std::vector<bool> Muted() const {
    return {sound->audiosource->mute, praise->audiosource->mute, music->audiosource->mute};
  }
  // The loudest sample of the next few milliseconds of the mix.
  float Loudness() {
    // Two samples for each of 256 frames. Rendering moves the mix forward, so each call hears the
    // stretch after the last one.
    std::vector<float> out(2 * 256);
    audio->mixer().Render(out.data(), 256);
    float peak = 0;
    for (float sample : out) peak = std::max(peak, std::abs(sample));
    return peak;
  }
  std::vector<std::string> SoundsLogged() const {
    std::vector<std::string> clips;
    // Cuts each sound line from its clip field to the end, so the closing brace stays in the
    // result and belongs in the expected strings too, as in "clip":"click"}. Lines of other types
    // are skipped.
    for (const std::string& line : events)
      if (line.find("\"type\":\"sound\"") != std::string::npos) clips.push_back(line.substr(line.find("\"clip\":")));
    return clips;
  }

  std::vector<std::string> events;  // outlives the world, and with it the sink
  engine::World world;
  engine::AudioSystem* audio = nullptr;
  SoundController* sound = nullptr;
  PraiseController* praise = nullptr;
  MusicController* music = nullptr;
};

TEST_F(SoundTest, TheStoredSwitchMutesEveryControllerAndTheBusFlipsThemAllWithoutWriting) {
  const struct {
    const char* what;
    bool stored;
    int value;
    bool muted;
  } cases[] = {{"nothing stored", false, 0, false}, {"stored on", true, 0, false},
               {"stored off", true, 1, true}, {"any other value is off", true, -3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Preferences and the bus outlive a round, so both are emptied first; the value goes in before
    // Build, where the controllers take it up. 0 counts as on, like a missing key, and other
    // numbers as off.
    engine::Prefs::DeleteAll();
    Korvane::Dispatcher::Instance().Clear();
    if (c.stored) engine::Prefs::SetInt("SoundState", c.value);
    Build();
    EXPECT_EQ(Muted(), std::vector<bool>(3, c.muted));
    Korvane::Dispatcher::Instance().SendMessage(MessageType::SoundOn);
    EXPECT_EQ(Muted(), std::vector<bool>(3, false));
    Korvane::Dispatcher::Instance().SendMessage(MessageType::SoundOff);
    EXPECT_EQ(Muted(), std::vector<bool>(3, true));
    EXPECT_EQ(engine::Prefs::HasKey("SoundState"), c.stored) << "the controllers never write the switch";
    // The holders are destroyed so that the next round's Build does not leave two sets of
    // controllers in the world.
    for (engine::GameObject* holder : {sound->gameObject(), praise->gameObject(), music->gameObject()})
      world.DestroyImmediate(holder);
  }
}

TEST_F(SoundTest, MutedSourcesKeepPlayingSilentlyAndAreHeardAgainWhenUnmuted) {
  Build();
  music->BG_Menu();
  praise->GameWin();
  // Sound is proved first, or the silence checked next could simply mean that nothing was playing.
  EXPECT_GT(Loudness(), 0.0f);
  Korvane::Dispatcher::Instance().SendMessage(MessageType::SoundOff);
  EXPECT_EQ(Loudness(), 0.0f) << "music and a voice already sounding fall silent";
  sound->Click();
  praise->GameWin();
  EXPECT_EQ(Loudness(), 0.0f) << "effects and voices started while muted are silent";
  EXPECT_TRUE(music->audiosource->isPlaying());
  Korvane::Dispatcher::Instance().SendMessage(MessageType::SoundOn);
  EXPECT_GT(Loudness(), 0.0f);
}

TEST_F(SoundTest, EffectsOverlapAndEachPlayedSoundIsLogged) {
  Build();
  sound->Click();
  const int afterOne = audio->mixer().activeVoiceCount();
  sound->Click();
  sound->GetProp();
  EXPECT_EQ(audio->mixer().activeVoiceCount(), afterOne + 2) << "a second click does not cut off the first";
  EXPECT_EQ(SoundsLogged(), (std::vector<std::string>{"\"clip\":\"click\"}", "\"clip\":\"click\"}", "\"clip\":\"box\"}"}));
}

TEST_F(SoundTest, UnsetClipsPlayNothingAndReportNothing) {
  Build();
  sound->push = nullptr;
  praise->fail = nullptr;
  const int before = audio->mixer().activeVoiceCount();
  sound->NpcCollision();
  sound->PlayerCollision();
  praise->GameFail();
  EXPECT_EQ(audio->mixer().activeVoiceCount(), before);
  EXPECT_TRUE(SoundsLogged().empty());
}

TEST_F(SoundTest, RaceMusicReplacesTheMenuMusicFromItsStartAtThirtyPercent) {
  Build();
  music->BG_Menu();
  // Half a second passes so that the menu music has a volume above zero before the change; BG_Play
  // then sets 0.3 at once, with no frame in between.
  for (int i = 0; i < 30; ++i) world.Frame(kFrame);
  EXPECT_GT(music->audiosource->volume, 0.0f);
  music->BG_Play();
  EXPECT_EQ(music->audiosource->clip, music->playScene);
  EXPECT_FLOAT_EQ(music->audiosource->volume, 0.3f);
  EXPECT_TRUE(music->audiosource->isPlaying());
  EXPECT_EQ(SoundsLogged().back(), "\"clip\":\"race_music\"}");
}

TEST_F(SoundTest, TheSettingsSwitchStoresTheChoiceAndTellsEveryController) {
  engine::Prefs::SetInt("SoundState", 1);
  Build();
  auto* toggle = world.CreateGameObject("SoundSwitch")->AddComponent<SoundToggle>();
  toggle->onMark = world.CreateGameObject("On");
  toggle->offMark = world.CreateGameObject("Off");
  world.Frame(kFrame);
  EXPECT_FALSE(toggle->isSoundOn());
  EXPECT_TRUE(toggle->offMark->activeSelf());
  EXPECT_FALSE(toggle->onMark->activeSelf());
  // The stored number is the reverse of the switch, 0 for on and 1 for off. The fallback of -1 is
  // neither, so a key that is missing fails the check.
  toggle->Toggle();
  EXPECT_EQ(engine::Prefs::GetInt("SoundState", -1), 0);
  EXPECT_EQ(Muted(), std::vector<bool>(3, false));
  EXPECT_TRUE(toggle->onMark->activeSelf());
  toggle->Toggle();
  EXPECT_EQ(engine::Prefs::GetInt("SoundState", -1), 1);
  EXPECT_EQ(Muted(), std::vector<bool>(3, true));
}

TEST_F(SoundTest, CuesPlayTheMomentsOfTheGameHeardOnTheBus) {
  // Both scenes are built by empty functions, so the tune logged after a load comes from the
  // objects made before it.
  world.AddScene(1, "Garage", [] {});
  world.AddScene(2, "Level1", [] {});
  Build();
  auto* cues = world.CreateGameObject("SoundCues")->AddComponent<SoundCues>();
  cues->win = Beep("win");
  cues->start = Beep("go");
  world.Frame(kFrame);
  // A win starts two clips, first the cue's own and then the praise voice, and the order counts. A
  // lost game has an empty list, so the log must be empty too.
  const struct {
    MessageType kind;
    std::vector<std::string> clips;
  } cases[] = {{MessageType::GameStart, {"go"}}, {MessageType::GameWin, {"win", "praise_win"}},
               {MessageType::PropGet, {"box"}}, {MessageType::GameLose, {}}};
  for (const auto& c : cases) {
    events.clear();
    Korvane::Dispatcher::Instance().SendMessage(c.kind);
    std::vector<std::string> expected;
    for (const std::string& clip : c.clips) expected.push_back("\"clip\":\"" + clip + "\"}");
    EXPECT_EQ(SoundsLogged(), expected) << static_cast<int>(c.kind);
  }
  for (const auto& [scene, tune] : {std::pair{1, "garage_music"}, {2, "race_music"}}) {
    events.clear();
    world.LoadScene(scene);
    world.Frame(kFrame);
    EXPECT_EQ(SoundsLogged(), std::vector<std::string>{"\"clip\":\"" + std::string(tune) + "\"}"});
  }
}

TEST_F(SoundTest, AShownObjectPlaysItsEffectEachTimeButNotWhenTheSceneIsMade) {
  Build();
  engine::GameObject* number = world.CreateGameObject("Number1");
  number->AddComponent<PlayOnShow>()->clip = Beep("countdown");
  // This frame takes the object through its first showing, made along with the scene, which must
  // stay silent. Later showings log at once, as no frame runs inside the loop.
  world.Frame(kFrame);
  number->SetActive(false);
  EXPECT_TRUE(SoundsLogged().empty());
  for (int shown = 0; shown < 2; ++shown) {
    number->SetActive(true);
    number->SetActive(false);
  }
  EXPECT_EQ(SoundsLogged(), (std::vector<std::string>(2, "\"clip\":\"countdown\"}")));
}

TEST_F(SoundTest, TheRoadsMomentsPlayTheirClipsThroughTheContactHookMutedByTheSwitch) {
  Build();
  // Bump and KnockedFlying use the sound controller's collision and push clips, the other three
  // those set on the cues.
  sound->collision = Beep("bump", 0.25f);
  sound->push = Beep("push");
  auto* cues = world.CreateGameObject("SoundCues")->AddComponent<SoundCues>();
  cues->coin = Beep("coin");
  cues->rocket = Beep("rocket_launch");
  cues->blast = Beep("rocket_blast");
  world.Frame(kFrame);
  world.CreateGameObject("RoadFeedback")->AddComponent<RoadFeedback>();
  using Sound = ContactFeedback::Sound;
  const struct {
    Sound sound;
    const char* clip;
  } cases[] = {{Sound::Coin, "coin"}, {Sound::Bump, "bump"}, {Sound::RocketLaunch, "rocket_launch"},
               {Sound::RocketBlast, "rocket_blast"}, {Sound::KnockedFlying, "push"}};
  for (const auto& c : cases) {
    events.clear();
    // Stops the clip before, so that Loudness hears just this one.
    audio->mixer().StopAll();
    ContactFeedback::Play(c.sound);
    EXPECT_EQ(SoundsLogged(), std::vector<std::string>{"\"clip\":\"" + std::string(c.clip) + "\"}"});
    EXPECT_GT(Loudness(), 0.0f) << c.clip;
  }
  Korvane::Dispatcher::Instance().SendMessage(MessageType::SoundOff);
  audio->mixer().StopAll();
  ContactFeedback::Play(Sound::Coin);
  EXPECT_EQ(Loudness(), 0.0f) << "the sound switch silences the road too";
}

TEST_F(SoundTest, BumpsInQuickSuccessionThudOnceUntilTheGapHasPassed) {
  Build();
  sound->collision = Beep("bump", 0.25f);
  auto* cues = world.CreateGameObject("SoundCues")->AddComponent<SoundCues>();
  world.Frame(kFrame);
  // Frames after the first bump at which another one is asked for, and whether it is heard,
  // with the gap at 0.4 s (24 frames).
  const struct {
    int frame;
    bool heard;
  } bumps[] = {{0, true}, {1, false}, {6, false}, {23, false}, {25, true}, {26, false}, {60, true}};
  int frame = 0;
  // At 60 frames a second frame 23 is 0.383 s after the first bump and still silent, while frame
  // 25 is 0.417 s after it and heard. The gap counts from the last bump heard, not the last one
  // asked for, or the request at 23 would silence 25; frame 26 is silent because 25 began a new
  // gap.
  for (const auto& bump : bumps) {
    for (; frame < bump.frame; ++frame) world.Frame(kFrame);
    events.clear();
    cues->RoadSound(ContactFeedback::Sound::Bump);
    EXPECT_EQ(SoundsLogged().size(), bump.heard ? 1u : 0u) << "frame " << bump.frame;
  }
}

// Build is not called here: with no controllers or cues in the world, a contact sound has to do
// nothing and must not make the missing players itself.
TEST_F(SoundTest, WithoutTheSoundPlayersTheRoadIsSilentAndMakesNoneMidRace) {
  world.CreateGameObject("RoadFeedback")->AddComponent<RoadFeedback>();
  ContactFeedback::Play(ContactFeedback::Sound::Coin);
  world.Frame(kFrame);
  EXPECT_EQ(world.FindObjectOfType<SoundCues>(true), nullptr);
  EXPECT_EQ(world.FindObjectOfType<SoundController>(true), nullptr);
  EXPECT_TRUE(SoundsLogged().empty());
}

}  // namespace

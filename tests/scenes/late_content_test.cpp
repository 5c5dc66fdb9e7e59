// Content the garage does not show is made in its idle frames, not at boot: a race opened
// before any of them ran still gets every face, road and sound, the pieces paint what boot
// would have painted, and the backlog keeps out of the boot scene and of a scene's first frame.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "game/feedback/music_controller.h"
#include "game/feedback/praise_controller.h"
#include "game/feedback/sound_controller.h"
#include "game/feedback/sound_cues.h"
#include "scenes/content/content_backlog.h"
#include "scenes/content/portraits.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

// Every clip the sound players of the world hold, with the name it must have.
std::vector<std::pair<engine::ClipPointer, std::string>> PlayersClips(const engine::World& world) {
  const auto* effects = world.FindObjectOfType<SoundController>(true);
  const auto* praise = world.FindObjectOfType<PraiseController>(true);
  const auto* music = world.FindObjectOfType<MusicController>(true);
  const auto* cues = world.FindObjectOfType<SoundCues>(true);
  if (!effects || !praise || !music || !cues) return {};
  return {{effects->click, "click"},       {effects->prop, "box"},         {effects->push, "push"},
          {effects->collision, "bump"},    {praise->win, "praise_win"},    {praise->fail, "praise_fail"},
          {music->menuScene, "garage_music"}, {music->playScene, "race_music"}, {cues->start, "go"},
          {cues->win, "win"},              {cues->lose, "lose"},           {cues->rocket, "rocket_launch"},
          {cues->blast, "rocket_blast"},   {cues->coin, "coin"}};
}

void ExpectEveryClip(const engine::World& world) {
  const auto clips = PlayersClips(world);
  ASSERT_FALSE(clips.empty()) << "the garage made no sound players";
  for (const auto& [clip, name] : clips) {
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name(), name);
  }
}

TEST(LateContent, ARaceOpenedBeforeTheGarageHasDrawnGetsEveryFaceRoadAndSound) {
  RaceWorld game;
  game.Open("Boot");
  ASSERT_TRUE(game.FramesUntil([&] { return game.activeScene() == "Garage"; }, 3 * 60));
  // The garage is built but has not had a frame of its own: the race is built next frame.
  game.Open("GuideLevel");
  ASSERT_EQ(game.activeScene(), "GuideLevel");
  EXPECT_FALSE(ContentPending());

  const Data* data = Data::instancce.get();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->headSprites.size(), static_cast<size_t>(RivalCount()));
  for (int i = 0; i < RivalCount(); ++i) {
    ASSERT_NE(data->headSprites[static_cast<size_t>(i)], nullptr) << i;
    EXPECT_EQ(data->headSprites[static_cast<size_t>(i)]->pixels(), RivalPortrait(i).rgba) << "face " << i;
  }
  ASSERT_EQ(data->roadTextureList.size(), 3u);
  for (const auto& road : data->roadTextureList) ASSERT_NE(road, nullptr);
  const engine::Texture* onRoad = data->roadList.front()->GetTexture("_MainTex");
  EXPECT_TRUE(onRoad == data->roadTextureList[0].get() || onRoad == data->roadTextureList[1].get() ||
              onRoad == data->roadTextureList[2].get());
  ExpectEveryClip(game.world);
}

TEST(LateContent, TheGaragesIdleFramesMakeItAllWithoutARace) {
  RaceWorld game;
  game.Open("Boot");
  ASSERT_TRUE(game.FramesUntil([&] { return game.activeScene() == "Garage"; }, 3 * 60));
  // A piece a frame: a frame per face, road and clip is enough.
  ASSERT_TRUE(game.FramesUntil([] { return !ContentPending(); }, 60));
  EXPECT_EQ(game.activeScene(), "Garage");
  ExpectEveryClip(game.world);
}

// A headless run with no picture wanted never draws: its pictures keep their sizes, which
// the game reads, and let their pixels go, which would only take memory.
TEST(LateContent, ARunThatDrawsNothingKeepsNoPixels) {
  RaceWorld game;
  game.world.GetSystem<engine::RenderSystem>()->SetDrawsNothing(true);
  game.Open("Boot");
  ASSERT_TRUE(game.FramesUntil([&] { return game.activeScene() == "Garage"; }, 3 * 60));
  game.Open("GuideLevel");
  const Data* data = Data::instancce.get();
  ASSERT_NE(data, nullptr);
  ASSERT_FALSE(data->headSprites.empty());
  const engine::Image portrait = RivalPortrait(0);
  const engine::Texture& face = *data->headSprites.front();
  EXPECT_EQ(face.width(), portrait.width);
  EXPECT_EQ(face.height(), portrait.height);
  EXPECT_TRUE(face.pixels().empty());
  for (const auto& road : data->roadTextureList) EXPECT_TRUE(road->pixels().empty());
}

TEST(ContentBacklog, WaitsOutTheBootSceneAndAScenesFirstFrameThenRunsAPieceAFrameInOrder) {
  FinishContent();  // whatever earlier worlds of this process left
  engine::World world;
  world.AddScene(kBootScene, "Boot", [] {
    engine::GameObject* keeper = engine::GameObject::Create("Keeper");
    keeper->AddComponent<ContentBacklog>();
    engine::DontDestroyOnLoad(keeper);
  });
  world.AddScene(kGarageScene, "Garage", [] {});
  std::vector<int> ran;
  for (int i = 0; i < 3; ++i) QueueContent([&ran, i] { ran.push_back(i); });

  world.LoadScene(kBootScene);
  for (int i = 0; i < 3; ++i) world.Frame(kFrame);
  EXPECT_TRUE(ran.empty()) << "a piece ran in the boot scene";
  world.LoadScene(kGarageScene);
  world.Frame(kFrame);
  EXPECT_TRUE(ran.empty()) << "a piece ran in the garage's first frame";
  for (int frame = 1; frame <= 3; ++frame) {
    world.Frame(kFrame);
    EXPECT_EQ(ran.size(), static_cast<size_t>(frame)) << "one piece a frame, not as many as a time allows";
  }
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));

  for (int i = 3; i < 5; ++i) QueueContent([&ran, i] { ran.push_back(i); });
  FinishContent();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(ContentPending());
}

}  // namespace
}  // namespace scenes::testing

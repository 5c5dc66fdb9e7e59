/*
 * Checks the timers that fade a sound's volume or a material's float over time. Creating a timer
 * object starts the fade, the fixture's Tick moves it on, and TimeMgr::Count shows whether it is
 * still running. A fade reaches its target at its full duration but leaves the manager only on the
 * first tick past it.
 */
#include <memory>

#include "engine/audio/audio_source_component.h"
#include "engine/render/mesh_renderer.h"
#include "game/timers/fade_timers.h"
#include "tests/game/timers/scene_timer_fixture.h"

namespace {

TEST_F(SceneTimerTest, AudioFadeMovesTheVolumeAndEndsExactlyOnTarget) {
  engine::GameObject* music = Make("Music");
  auto* source = music->AddComponent<engine::AudioSourceComponent>();
  source->volume = 0.3f;
  AudioFadeTimer fade(music, 1.0f, 0.0f, 2.0f);
  EXPECT_FLOAT_EQ(source->volume, 1.0f) << "set to the start at once";
  // Four ticks make 1 s of 2, so the volume is half way from 1 to 0. Four more reach exactly 2 s,
  // where the timer still counts as running.
  Tick(0.25f, 4);
  EXPECT_NEAR(source->volume, 0.5f, 1e-5f);
  Tick(0.25f, 4);
  EXPECT_NEAR(source->volume, 0.0f, 1e-5f);
  EXPECT_EQ(TimeMgr::Count(), 1u) << "two seconds are not yet past";
  Tick(0.25f);
  EXPECT_EQ(source->volume, 0.0f);
  EXPECT_EQ(TimeMgr::Count(), 0u);

  AudioFadeTimer instant(music, 0.2f, 0.8f, 0.0f);
  EXPECT_EQ(source->volume, 0.8f) << "a fade of no length lands on its target";
}

// Two cars whose renderers share one material, so a fade that wrote to the shared material would
// show on the other car. The objects are made by member initialisers, which run after the base
// fixture is constructed, and SetUp then dresses them.
struct MaterialFade : SceneTimerTest {
  void SetUp() override {
    SceneTimerTest::SetUp();
    shared->SetFloat("_Fill", 0.0f);
    for (engine::GameObject* car : {first, second}) car->AddComponent<engine::MeshRenderer>()->material = shared;
  }
  std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>();
  engine::GameObject* first = Make("First");
  engine::GameObject* second = Make("Second");
};

TEST_F(MaterialFade, ChangesOnlyTheRenderersOwnMaterial) {
  MaterialTimer fade(first, "_Fill", 1.0f, 1.0f);
  Tick(0.25f, 2);
  // Taken after the fade has begun, because by then the renderer holds a material of its own. The
  // same pointer is read again at the end, so the fade must keep that one copy throughout.
  const engine::Material* own = first->GetComponent<engine::MeshRenderer>()->material.get();
  EXPECT_NE(own, shared.get());
  EXPECT_FLOAT_EQ(own->GetFloat("_Fill"), 0.5f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_Fill"), 0.0f) << "the other car keeps its paint";
  EXPECT_EQ(second->GetComponent<engine::MeshRenderer>()->material, shared);
  Tick(0.25f, 3);
  EXPECT_EQ(own->GetFloat("_Fill"), 1.0f);
  EXPECT_EQ(TimeMgr::Count(), 0u);

  MaterialTimer instant(second, "_Fill", 0.7f, 0.0f);
  EXPECT_EQ(second->GetComponent<engine::MeshRenderer>()->material->GetFloat("_Fill"), 0.7f);
}

TEST_F(MaterialFade, FadesWhoseSourceOrRendererGoesTakeThemselvesOut) {
  engine::GameObject* music = Make("Music");
  engine::AudioSourceComponent* source = music->AddComponent<engine::AudioSourceComponent>();
  AudioFadeTimer audio(music, 1.0f, 0.0f, 2.0f);
  MaterialTimer paint(first, "_Fill", 1.0f, 2.0f);
  AudioFadeTimer missing(second, 1.0f, 0.0f, 2.0f);
  MaterialTimer nothing(nullptr, "_Fill", 1.0f, 2.0f);
  Tick(0.5f);
  // `second` has no audio source and the last fade has no object at all, which leaves the first
  // two.
  EXPECT_EQ(TimeMgr::Count(), 2u) << "fades with nothing to fade never start";

  world.Destroy(source);
  world.Destroy(first->GetComponent<engine::MeshRenderer>());
  // A frame of zero length lets the requested destructions happen without moving game time on.
  world.Frame(0.0f);
  Tick(0.5f);
  EXPECT_EQ(TimeMgr::Count(), 0u);
}

}  // namespace

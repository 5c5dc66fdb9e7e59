// The decorations' animations: groups that start folded, unfold within their random timings
// and fold back, the button ring's close-and-reopen, and the orbit camera's yaw windows
// playing the left and right groups.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/standard_systems.h"
#include "engine/ui/world_text.h"
#include "game/showroom/cmera_orbit.h"
#include "game/showroom/event_center.h"
#include "game/showroom/mesh_anim_manager.h"
#include "game/showroom/rect_mesh_anim.h"
#include "game/showroom/ring_mesh_anim.h"
#include "game/showroom/text_mesh_anim.h"
#include "tests/support/frame.h"

namespace {

// One side's decorations: a bar of length 2, an arc from 30 to 120 degrees and a caption at
// half size, each under an animation of its own kind.
struct Side {
  RectMesh* bar;
  RingMesh* arc;
  engine::WorldText* caption;
  RectMeshAnim* bars;
  RingMeshAnim* arcs;
  TextMeshAnim* captions;

  bool Folded() const {
    return bar->length() == 0 && arc->AngleEnd() == 0 && caption->transform().localScale() == glm::vec3(0);
  }
  bool Unfolded() const {
    return bar->length() == 2 && arc->AngleEnd() == 120 && caption->transform().localScale() == glm::vec3(0.5f);
  }
};

struct AnimTest : ::testing::Test {
  engine::World world;

  AnimTest() {
    engine::InstallStandardSystems(world);
    engine::CurrentInput().SetScreenSize(720, 1280);
  }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) world.Frame(kFrame);
  }
  engine::GameObject* Child(const char* name, engine::GameObject* parent) {
    return world.CreateGameObject(name, &parent->transform());
  }
  // Built inactive and then shown, so that the shapes are made from the fields set here.
  Side MakeSide(const char* name) {
    engine::GameObject* root = world.CreateGameObject(name);
    root->SetActive(false);
    Side side{};
    engine::GameObject* bars = Child("Bars", root);
    side.bars = bars->AddComponent<RectMeshAnim>();
    side.bar = Child("Bar", bars)->AddComponent<RectMesh>();
    side.bar->m_Width = 0.1f;
    side.bar->m_Length = 2;
    engine::GameObject* arcs = Child("Arcs", root);
    side.arcs = arcs->AddComponent<RingMeshAnim>();
    side.arc = arcs->AddComponent<RingMesh>();
    side.arc->_ringRadius = 1;
    side.arc->ringWidth = 0.1f;
    side.arc->_angleBegin = 30;
    side.arc->_angleEnd = 120;
    engine::GameObject* captions = Child("Captions", root);
    side.captions = captions->AddComponent<TextMeshAnim>();
    engine::GameObject* text = Child("Caption", captions);
    text->transform().SetLocalScale(glm::vec3(0.5f));
    side.caption = text->AddComponent<engine::WorldText>();
    side.caption->text = "4.50 m";
    root->SetActive(true);
    return side;
  }
  void Play(const Side& side, bool forward) {
    side.bars->StartAnimation(forward);
    side.arcs->StartAnimation(forward);
    side.captions->StartAnimation(forward);
  }
};

TEST_F(AnimTest, AGroupStartsFoldedAndUnfoldsAndFoldsWithinItsTimings) {
  const Side side = MakeSide("Left");
  Seconds(kFrame);
  EXPECT_TRUE(side.Folded());
  EXPECT_EQ(side.arc->AngleBegin(), 0) << "every arc sweeps from 0 degrees";
  EXPECT_EQ(side.bars->lengths, std::vector<float>{2});
  EXPECT_EQ(side.arcs->endAngles, std::vector<float>{120});
  for (bool forward : {true, false}) {
    SCOPED_TRACE(forward);
    Play(side, forward);
    // The shortest delay is 0.3 s: nothing moves before it; the longest delay and duration
    // add up to 1.5 s, by which every member has arrived.
    Seconds(0.28f);
    EXPECT_TRUE(forward ? side.Folded() : side.Unfolded());
    Seconds(1.24f);
    EXPECT_TRUE(forward ? side.Unfolded() : side.Folded());
    EXPECT_EQ(side.arc->AngleBegin(), 0) << "the scene's begin angle is not brought back";
  }
}

TEST_F(AnimTest, OnlyTheArcsPlayOnStartWhenAskedAndTheRingClosesAndReopensOnAPress) {
  engine::GameObject* root = world.CreateGameObject("Button");
  root->SetActive(false);
  auto* bars = root->AddComponent<RectMeshAnim>();
  bars->animAtStart = true;
  auto* bar = root->AddComponent<RectMesh>();
  bar->m_Length = 1;
  auto* arcs = root->AddComponent<RingMeshAnim>();
  arcs->animAtStart = true;
  auto* arc = root->AddComponent<RingMesh>();
  arc->_angleEnd = 270;
  root->SetActive(true);
  Seconds(1.6f);
  EXPECT_EQ(arc->AngleEnd(), 270);
  EXPECT_EQ(bar->length(), 0) << "bars ignore animAtStart";

  arcs->StartAnimToAndBack();
  Seconds(1.5f + 0.28f);
  EXPECT_EQ(arc->AngleEnd(), 0) << "closed by 1.5 s, and the reopening waits its own delay";
  Seconds(1.5f);
  EXPECT_EQ(arc->AngleEnd(), 270);
}

struct WindowTest : AnimTest {
  Side left = MakeSide("Left");
  Side right = MakeSide("Right");
  engine::GameObject* pivot = world.CreateGameObject("CameraRoot");
  CmeraOrbit* orbit = nullptr;
  MeshAnimManager* manager = nullptr;

  // The orbit camera as the showroom sets it: window 0 looks at the car's left side, window 1
  // at its right side. Created inactive so the manager finds its roots when it wakes.
  void Build(bool withRight) {
    engine::GameObject* eye = world.CreateGameObject("Main Camera", &pivot->transform());
    eye->transform().SetLocalPosition({0, 0, -10});
    orbit = pivot->AddComponent<CmeraOrbit>();
    orbit->cameraRootTf = &pivot->transform();
    orbit->cameraTf = &eye->transform();
    orbit->freeOrbitParameter = CameraParameter(false, 0, 0, false, 0, 0, 50, 0.25f);
    orbit->yMinAngles = {50, 230};
    orbit->yMaxAngles = {130, 310};
    engine::GameObject* holder = world.CreateGameObject("Decorations");
    holder->SetActive(false);
    manager = holder->AddComponent<MeshAnimManager>();
    manager->leftRoot = left.bar->gameObject()->transform().parent()->parent()->gameObject();
    if (withRight) manager->rightRoot = right.bar->gameObject()->transform().parent()->parent()->gameObject();
    holder->SetActive(true);
  }
  void TurnTo(float yaw) {
    orbit->targetEulerAngle.y = yaw;
    Seconds(2.5f);
  }
};

TEST_F(WindowTest, TurningIntoAWindowUnfoldsThatSideAndTurningAwayFoldsItBack) {
  Build(true);
  EXPECT_EQ(manager->leftMeshAnims.size(), 3u);
  EXPECT_EQ(manager->rightMeshAnims.size(), 3u);
  struct Step {
    float yaw;
    bool leftOpen, rightOpen;
  };
  const Step steps[] = {{0, false, false}, {90, true, false}, {180, false, false}, {270, false, true},
                        {450, true, false}, {360, false, false}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.yaw);
    TurnTo(step.yaw);
    EXPECT_TRUE(step.leftOpen ? left.Unfolded() : left.Folded());
    EXPECT_TRUE(step.rightOpen ? right.Unfolded() : right.Folded());
  }
}

TEST_F(WindowTest, AManagerWithoutARightSideIgnoresItsWindowAndLeavesTheEventWhenDestroyed) {
  Build(false);
  TurnTo(270);
  EXPECT_TRUE(right.Folded());
  EXPECT_TRUE(manager->rightMeshAnims.empty());
  world.Destroy(manager->gameObject());
  Seconds(kFrame);
  // A manager left on the event would be called after it is gone and unfold the left side.
  EventCenter::CameraEvent::RaiseCameraReachAngle(0, true);
  Seconds(1.6f);
  EXPECT_TRUE(left.Folded());
}

}  // namespace

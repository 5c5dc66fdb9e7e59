// Tyre marks in real races: every car's four wheels feed the race's one mark mesh, a car
// shoved sideways or flung across the road by a hard steer leaves marks on the road under
// its wheels that fade as the slide dies, and a car driving on leaves none.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/feedback/skidmarks.h"
#include "game/feedback/wheel_skid.h"
#include "game/race/car_collision.h"
#include "tests/scenes/race_world.h"
#include "tests/support/counting_new.h"

namespace scenes::testing {
namespace {

Skidmarks* Marks() {
  engine::GameObject* object = engine::GameObject::Find("Skidmarks");
  return object ? object->GetComponent<Skidmarks>() : nullptr;
}

engine::Transform* Carrier(int rival) {
  return &engine::GameObject::Find("Game_Part/AiCars/Rival" + std::to_string(rival) + "/Car/Heading/CarHorizontal")->transform();
}

// The sections written into the ring from slot `from` up to the ring's next slot, oldest first.
std::vector<MarkSection> WrittenSince(const Skidmarks& marks, int from) {
  std::vector<MarkSection> written;
  for (int slot = from; slot != marks.markIndex; slot = (slot + 1) % Skidmarks::MAX_MARKS)
    written.push_back(marks.section(slot));
  return written;
}

// The strips among sections written from slot 0 on: each the intensities of its sections in
// the order they were laid, found by following every section to the one laid after it.
std::vector<std::vector<int>> Strips(const Skidmarks& marks) {
  std::vector<std::vector<int>> strips;
  for (int start = 0; start < marks.markIndex; ++start) {
    if (marks.section(start).LastIndex != -1) continue;
    std::vector<int>& strip = strips.emplace_back();
    for (int slot = start; slot != -1;) {
      strip.push_back(marks.section(slot).Intensity);
      int next = -1;
      for (int later = slot + 1; later < marks.markIndex && next == -1; ++later)
        if (marks.section(later).LastIndex == slot) next = later;
      slot = next;
    }
  }
  return strips;
}

CarCollision* Collision(engine::Transform* carrier) {
  return carrier->Find("Collision")->gameObject()->GetComponent<CarCollision>();
}

// Shoves a rival as a car beside it would, towards the road's middle so that it stays on the road.
void ShoveTowardsTheMiddle(engine::Transform* carrier, CarCollision* collision) {
  if (carrier->localPosition().x > 0.0f) {
    collision->LeftCrash();
  } else {
    collision->RightCrash();
  }
}

// Whether every section lies on the road's surface, a hair above it, within `reach` of `at`
// across the ground.
void ExpectUnder(const std::vector<MarkSection>& sections, engine::Vector3 at, float reach) {
  for (const MarkSection& section : sections) {
    EXPECT_NEAR(section.Pos.y, Skidmarks::GROUND_OFFSET, 1e-4f) << "marks lie on the road, lifted off it";
    EXPECT_NEAR(section.Posl.y, section.Pos.y, 1e-4f) << "flat across the strip";
    EXPECT_LT(glm::length(glm::vec2(section.Pos.x - at.x, section.Pos.z - at.z)), reach) << "under the car";
  }
}

// A race under way with nothing on the road and the cars' contact boxes off, so only what
// a test does to a car makes it slide.
struct SkidRace : ::testing::Test {
  void SetUp() override {
    race.OpenClearRace("Level1");
    ASSERT_TRUE(race.RunCountdown());
    race.Frames(120);  // every car up to speed
    marks = Marks();
    ASSERT_NE(marks, nullptr);
  }
  RaceWorld race;
  Skidmarks* marks = nullptr;
};

TEST(SkidMarks, EveryRaceHasOneMarkMeshThatEveryWheelOfEveryCarFeeds) {
  for (const char* scene : {"GuideLevel", "Level1", "Level2", "Level3"}) {
    SCOPED_TRACE(scene);
    RaceWorld race;
    race.Open(scene);
    race.Frames(1);  // the rivals' bodies are made as the race starts
    Skidmarks* marks = Marks();
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(race.world.FindObjectsOfType<Skidmarks>().size(), 1u);
    std::vector<engine::GameObject*> cars = {engine::GameObject::Find("Game_Part/Player")};
    for (engine::Transform* slot : engine::GameObject::Find("Game_Part/AiCars")->transform().children())
      cars.push_back(slot->Find("Car")->gameObject());
    EXPECT_GE(cars.size(), 4u);
    for (engine::GameObject* car : cars) {
      std::vector<WheelSkid*> wheels;
      car->GetComponentsInChildren<WheelSkid>(wheels, true);
      ASSERT_EQ(wheels.size(), 4u) << car->transform().parent()->gameObject()->name();
      for (WheelSkid* wheel : wheels) EXPECT_EQ(wheel->skidmarksController.get(), marks);
    }
  }
}

TEST_F(SkidRace, CarsDrivingOnAndChangingLaneLeaveNoMarks) {
  race.Frames(300);
  EXPECT_EQ(marks->markIndex, 0) << "no car slid, the rivals' lane changes included";
}

TEST_F(SkidRace, AShovedCarMarksTheRoadUnderItsWheelsAndTheMarkFadesAsTheSlideDies) {
  engine::Transform* shoved = Carrier(1);
  ShoveTowardsTheMiddle(shoved, Collision(shoved));
  race.Frames(3);
  const engine::Vector3 midShove = shoved->position();
  race.Frames(20);
  const std::vector<MarkSection> written = WrittenSince(*marks, 0);
  ASSERT_GE(written.size(), 8u) << "four wheels, each a strip of a few sections";
  ExpectUnder(written, midShove, 4.0f);
  // Each wheel's strip: at its darkest early in the shove, fainter at its end.
  const std::vector<std::vector<int>> strips = Strips(*marks);
  EXPECT_EQ(strips.size(), 4u) << "one strip a wheel";
  for (const std::vector<int>& strip : strips) {
    ASSERT_GE(strip.size(), 3u);
    EXPECT_EQ(*std::max_element(strip.begin(), strip.end()), 255) << "a shove slides hard";
    EXPECT_LT(strip.back(), 160) << "and fades as the car grips again";
  }
  const int after = marks->markIndex;
  race.Frames(60);
  EXPECT_EQ(marks->markIndex, after) << "the shove is over: no more marks";
}

TEST_F(SkidRace, HardFlicksOfTheFingerMarkThePlayersCarAndEachWayIsAStripOfItsOwn) {
  glm::vec2 finger{0.5f * kScreenWidth, 0.3f * kScreenHeight};
  race.input().PushTouchDown(0, finger);
  race.Frames(1);
  engine::Vector3 midFlick{0.0f};
  for (int i = 0; i < 12; ++i) {
    finger.x += i < 6 ? 10.0f : -10.0f;  // a flick to the right and straight back
    race.input().PushTouchMove(0, finger);
    race.Frames(1);
    if (i == 5) midFlick = race.player()->horizontalAni->position();
  }
  race.input().PushTouchUp(0, finger);
  race.Frames(2);
  const std::vector<MarkSection> written = WrittenSince(*marks, 0);
  EXPECT_GE(written.size(), 16u);
  ExpectUnder(written, midFlick, 5.0f);
  EXPECT_EQ(Strips(*marks).size(), 8u) << "each wheel one strip each way";
  // No quad folds over: every section's edges lie the same way round as the one before it.
  for (int slot = 0; slot < marks->markIndex; ++slot) {
    const MarkSection& section = marks->section(slot);
    if (section.LastIndex == -1) continue;
    const MarkSection& before = marks->section(section.LastIndex);
    EXPECT_GT(glm::dot(glm::vec3(section.Tangent), glm::vec3(before.Tangent)), 0.0f) << "slot " << slot;
  }
}

TEST_F(SkidRace, MarksCostNoAllocationOnceTheRingIsInUse) {
  engine::Transform* shoved = Carrier(2);
  CarCollision* collision = Collision(shoved);
  ShoveTowardsTheMiddle(shoved, collision);
  race.Frames(30);
  ASSERT_GT(marks->markIndex, 0);
  const int before = marks->markIndex;
  const std::size_t allocations = AllocationCount();
  ShoveTowardsTheMiddle(shoved, collision);
  race.Frames(30);
  EXPECT_EQ(AllocationCount() - allocations, 0u);
  EXPECT_GT(marks->markIndex, before);
}

}  // namespace
}  // namespace scenes::testing

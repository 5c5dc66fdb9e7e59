/*
 * Checks how a world swaps scenes, finds objects and copies them. AddScene stores a builder
 * function and LoadScene only asks for it: the builder runs at the end of the next Frame, and the
 * creation hooks of what it built run after it. The first test follows two loads in a row through
 * the world, the component built and the event log's sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event_log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Reads in Awake a field that the scene's author sets after adding the component.
struct Seat : Behaviour<Seat> {
  float distance = 0;
  // Starts at -1 to tell the cases apart: -1 means Awake has not run, 0 that it ran before
  // distance was set.
  float seenInAwake = -1;
  void Awake() override { seenInAwake = distance; }
};

// Nothing here lists the handles for Instantiate, which still has to find each of them, in the
// vector too.
struct Rider : Behaviour<Rider> {
  Handle<GameObject> wheel;     // inside the template
  Handle<GameObject> track;     // outside the template
  Handle<Seat> seat;            // a component inside the template
  std::vector<Handle<GameObject>> spares;
};

TEST(Scenes, LoadHappensAtTheEndOfTheFrameAndKeepsOnlyKeptObjects) {
  std::vector<std::string> events;
  World world;
  // The Garage builder fills this in by reference during Frame; it stays null until then.
  Seat* built = nullptr;
  world.AddScene(0, "Boot", [&] {
    GameObject::Create("boot");
    DontDestroyOnLoad(GameObject::Create("kept"));
  });
  world.AddScene(1, "Garage", [&] {
    built = GameObject::Create("car")->AddComponent<Seat>();
    built->distance = 42;
  });
  EventLog::SetSink([&](const std::string& line) { events.push_back(line); });

  world.LoadScene(0);
  world.Frame(1.0f / 60);
  EXPECT_EQ(world.activeScene().name(), "Boot");
  ASSERT_NE(world.Find("boot"), nullptr);

  SceneManager::LoadScene("Garage");
  EXPECT_EQ(world.activeScene().name(), "Boot") << "a load waits for the end of the frame";
  world.Frame(1.0f / 60);

  EXPECT_EQ(world.activeScene().buildIndex(), 1);
  EXPECT_EQ(world.Find("boot"), nullptr);
  EXPECT_NE(world.Find("kept"), nullptr);
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->seenInAwake, 42) << "creation hooks run after the builder has set the fields";
  // One event for each load. Only part of the line is matched below, as the frame number and time
  // come before it.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_NE(events[1].find(R"("type":"scene","index":1,"name":"Garage")"), std::string::npos) << events[1];
}

TEST(Scenes, UnknownScenesAreRefused) {
  World world;
  EXPECT_FALSE(world.LoadScene(7));
  EXPECT_FALSE(world.LoadScene("Nowhere"));
}

TEST(Scenes, FindsByTagAndComponentType) {
  World world;
  GameObject* player = world.CreateGameObject("car");
  player->SetTag("Player");
  player->AddComponent<Seat>();
  GameObject* hidden = world.CreateGameObject("hidden");
  hidden->AddComponent<Seat>();
  hidden->SetTag("Player");
  hidden->SetActive(false);
  EXPECT_EQ(GameObject::FindWithTag("Player"), player);
  // Both objects carry the tag, but the inactive one is skipped; the type search counts it only
  // when passed true.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<Seat>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<Seat>(true).size(), 2u);
}

TEST(Scenes, InstantiateCopiesTheTreeAndRemapsReferencesInsideIt) {
  World world;
  GameObject* track = world.CreateGameObject("track");
  GameObject* car = world.CreateGameObject("car");
  car->transform().SetPosition({3, 0, 0});
  GameObject* wheel = world.CreateGameObject("wheel", &car->transform());
  Seat* seat = wheel->AddComponent<Seat>();
  seat->distance = 5;
  Rider* rider = car->AddComponent<Rider>();
  rider->wheel = wheel;
  rider->track = track;
  rider->seat = seat;
  // One handle into the tree and one out of it, so each element has to be judged by itself.
  rider->spares = {Handle<GameObject>(wheel), Handle<GameObject>(track)};

  GameObject* copy = world.Instantiate(car);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "car(Clone)");
  EXPECT_FLOAT_EQ(copy->transform().position().x, 3);
  auto* copied = copy->GetComponent<Rider>();
  ASSERT_NE(copied, nullptr);
  GameObject* copiedWheel = copy->transform().Find("wheel")->gameObject();
  EXPECT_EQ(copied->wheel.get(), copiedWheel);
  EXPECT_EQ(copied->track.get(), track);
  EXPECT_EQ(copied->seat.get(), copiedWheel->GetComponent<Seat>());
  EXPECT_EQ(copied->spares[0].get(), copiedWheel);
  EXPECT_EQ(copied->spares[1].get(), track);
  // The copy got its distance before its Awake ran; otherwise this would be 0.
  EXPECT_EQ(copiedWheel->GetComponent<Seat>()->seenInAwake, 5);
  EXPECT_EQ(rider->wheel.get(), wheel) << "the template is untouched";
}

}  // namespace
}  // namespace engine

// What the road makes heard through the race's feedback: bumps the player's car is in, the
// player's coins, and a rocket's launch, blast and the rival it knocks flying. Rivals among
// themselves and rivals' coins stay quiet.
#include <gtest/gtest.h>

#include <vector>

#include "game/race/contact_box.h"
#include "game/race/prop_collision.h"
#include "game/race/weapon.h"
#include "tests/game/race/contact_fixture.h"

namespace contact {
namespace {

using Sound = ContactFeedback::Sound;

using ContactSoundTest = ContactTest;

TEST_F(ContactSoundTest, BumpsSoundWhenThePlayersCarIsInThem) {
  const struct {
    const char* what;
    bool playerTouches;  // the player's car meets a rival's box, or a rival meets the other car's
    bool rivalsOnly;     // two rivals, no player
    const char* box;
    int heading;
    size_t bumps;
  } cases[] = {
      {"the player runs into a rear", true, false, "Back", kHeadingStraight, 1},
      {"a rival runs into the player's rear", false, false, "Back", kHeadingStraight, 1},
      {"the player moves into a side", true, false, "Right", kHeadingLeft, 1},
      {"a side met while moving away from it", true, false, "Right", kHeadingRight, 0},
      {"one rival runs into another", false, true, "Back", kHeadingStraight, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    felt->heard.clear();
    const Car one = c.rivalsOnly ? MakeRival(0, 0) : MakePlayer(0, 0);
    const Car rival = MakeRival(0, 20);
    const Car& toucher = c.playerTouches ? one : rival;
    const Car& touched = c.playerTouches ? rival : one;
    toucher.collision->state = c.heading;
    toucher.collision->OnTriggerEnter(touched.Box(c.box));
    EXPECT_EQ(felt->heard, std::vector<Sound>(c.bumps, Sound::Bump));
    for (const Car* car : {&one, &rival}) world.DestroyImmediate(car->root);
  }
}

TEST_F(ContactSoundTest, ARocketHitKnocksTheRivalFlyingWithABlast) {
  const Car rival = MakeRival(1, 0);
  engine::Collider* rocket = Thing("Rocket", nullptr, "Rocket");
  rocket->gameObject()->AddComponent<Weapon>();
  rival.collision->OnTriggerEnter(rocket);
  EXPECT_EQ(felt->heard, (std::vector<Sound>{Sound::KnockedFlying, Sound::RocketBlast}));
}

TEST_F(ContactSoundTest, ALaunchSoundsAsTheRocketClimbsOffTheCar) {
  auto* weapon = Thing("Rocket", nullptr, "Rocket")->gameObject()->AddComponent<Weapon>();
  Frames(1);
  weapon->Fight();
  EXPECT_EQ(felt->heard, std::vector<Sound>{Sound::RocketLaunch});
}

TEST_F(ContactSoundTest, OnlyThePlayersCoinsChime) {
  for (const bool player : {true, false}) {
    SCOPED_TRACE(player ? "the player" : "a rival");
    felt->heard.clear();
    auto* handler = world.CreateGameObject("Props")->AddComponent<PropCollision>();
    handler->isAiCar = !player;
    engine::Collider* coin = Thing("Coin", "Coin");
    handler->OnTriggerEnter(coin);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_EQ(felt->heard, std::vector<Sound>(player ? 1 : 0, Sound::Coin));
  }
}

}  // namespace
}  // namespace contact

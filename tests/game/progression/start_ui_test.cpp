/*
 * Checks the show before a race: rivals appear one by one, three countdown pictures follow, and
 * then the start message goes out. A test sets the number of rivals, loads the race and lets
 * frames run. RecordShow samples the scene between frames and notes the first frame of each event,
 * which ExpectAt compares with a time in seconds. The other tests look at portraits, names, bodies
 * and animations at chosen moments of the same show.
 */
#include <cmath>
#include <set>

#include "tests/game/progression/race_scene_fixture.h"

namespace {

// Frames run when each thing of the show first happened.
struct Timeline {
  std::vector<int> rivalArrives;   // a rival's car shows, in arrival order
  std::vector<int> numberShown;    // countdown pictures 0, 1, 2
  int gameStart = -1;
};

struct StartShowTest : RaceSceneTest {
  // Needs a race that has just been loaded, since it notes the running frame count. It samples
  // before each new frame, so the state left by the load itself is seen as well, and it stops at
  // 480 frames, well past the start at about 6.1 s.
  Timeline RecordShow() {
    Timeline seen;
    // A picture that never shows keeps -1, which is far from any expected time and fails the
    // check.
    seen.numberShown.assign(3, -1);
    std::set<const AicarShow*> arrived;
    // Earlier races in the same test have raised the counter already, so only a rise above this
    // value is this show's start.
    int startsBefore = gameStarts;
    while (framesInRace < 8 * 60) {
      for (AicarShow* rival : race.rivals) {
        engine::Transform* model = rival->model->transform().childCount() ? rival->model->transform().GetChild(0) : nullptr;
        // The insert succeeds only once per rival, so a body that stays visible is recorded at its
        // first frame only.
        if (model && model->gameObject()->activeSelf() && arrived.insert(rival).second)
          seen.rivalArrives.push_back(framesInRace);
      }
      for (int i = 0; i < 3; ++i)
        if (seen.numberShown[i] < 0 && race.numbers[i]->activeSelf() && seen.gameStart < 0 && framesInRace > 1)
          seen.numberShown[i] = framesInRace;
      if (seen.gameStart < 0 && gameStarts > startsBefore) seen.gameStart = framesInRace;
      Frames(1);
    }
    return seen;
  }
};

// Within one frame of the given time after the scene load.
void ExpectAt(int frame, float seconds, const char* what) {
  EXPECT_LE(std::fabs(frame * RaceSceneTest::kFrame - seconds), RaceSceneTest::kFrame + 1e-4f)
      << what << " at frame " << frame << ", expected about " << seconds << " s";
}

TEST_F(StartShowTest, RivalsDropInThenThreePicturesThenTheRaceStarts) {
  // The rivals share three seconds from second 1: three of them come at 1, 2 and 3 s. With none,
  // the pictures must still begin at 4 s, and no rival time is worked out, so nothing is divided
  // by zero.
  for (int count : {3, 0}) {
    SCOPED_TRACE(count);
    rivals = count;
    LoadRace();
    for (engine::GameObject* number : race.numbers) EXPECT_FALSE(number->activeSelf());
    const Timeline seen = RecordShow();
    ASSERT_EQ(seen.rivalArrives.size(), static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) ExpectAt(seen.rivalArrives[k], 1.0f + 3.0f * k / count, "rival");
    ExpectAt(seen.numberShown[0], 4.0f, "picture 0");
    ExpectAt(seen.numberShown[1], 4.7f, "picture 1");
    ExpectAt(seen.numberShown[2], 5.4f, "picture 2");
    ExpectAt(seen.gameStart, 6.1f, "GameStart");
    EXPECT_FALSE(race.start->gameObject()->activeSelf()) << "the start panel hides at the start";
    EXPECT_FALSE(race.numbers[0]->activeSelf());
    EXPECT_FALSE(race.numbers[1]->activeSelf());
  }
}

TEST_F(StartShowTest, EveryRivalHasItsOwnNameAndTheSamePortraitAsItsSlot) {
  rivals = 4;
  // The pools must hold four entries before the load, because the show draws from them. The last
  // of four rivals comes at 1 + 3 * 3 / 4 = 3.25 s.
  FillPortraits(*Data::instancce, 4);
  LoadRace();
  Frames(static_cast<int>(5.5f / kFrame));  // every rival has landed; the race has not begun
  std::set<std::string> names;
  std::set<const engine::Texture*> portraitsShown;
  int playerSlots = 0;
  for (engine::UiImage* slot : race.slots) playerSlots += slot->texture == playerIcon.get();
  EXPECT_EQ(playerSlots, 1);
  // Without the player's slot, the rest keep their order and line up with the rivals: if the
  // player has slot 1 of five, slots 0, 2, 3 and 4 belong to rivals 0 to 3.
  std::vector<engine::UiImage*> rivalSlots;
  for (engine::UiImage* slot : race.slots)
    if (slot->texture != playerIcon.get()) rivalSlots.push_back(slot);
  ASSERT_EQ(rivalSlots.size(), race.rivals.size());
  for (size_t i = 0; i < race.rivals.size(); ++i) {
    AicarShow* rival = race.rivals[i];
    EXPECT_TRUE(rival->headIcon->gameObject()->activeSelf());
    EXPECT_TRUE(rival->playerName->gameObject()->activeSelf());
    EXPECT_EQ(rival->headIcon->texture, rivalSlots[i]->texture) << "slot and car show one portrait";
    EXPECT_NE(rival->headIcon->texture, nullptr);
    EXPECT_EQ(rival->model->transform().GetChild(0)->localPosition().y, 0.0f) << "the drop lands on the road";
    EXPECT_TRUE(rival->carAni->IsPlaying("CarIdle"));
    names.insert(rival->playerName->text);
    portraitsShown.insert(rival->headIcon->texture);
  }
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(portraitsShown.size(), 4u);
  race.rivals[0]->CarStartMove();
  EXPECT_TRUE(race.rivals[0]->carAni->IsPlaying("CarMove"));
}

TEST_F(StartShowTest, ThePlayersSlotChangesFromRaceToRace) {
  rivals = 3;
  std::set<size_t> playerSlots;
  // One load proves nothing about a random draw; over twelve loads the player must turn up in at
  // least two of the four slots.
  for (int load = 0; load < 12; ++load) {
    LoadRace();
    for (size_t i = 0; i < race.slots.size(); ++i) {
      if (race.slots[i]->texture != playerIcon.get()) continue;
      playerSlots.insert(i);
      EXPECT_TRUE(race.slots[i]->transform().GetChild(0)->gameObject()->activeSelf()) << "the player's marker shows";
    }
  }
  EXPECT_GT(playerSlots.size(), 1u);
}

TEST_F(StartShowTest, EachRivalGetsOneHiddenBodyThatItsDriverKnows) {
  sceneSetsFirstRivalsCar = true;
  LoadRace();
  for (AicarShow* rival : race.rivals) {
    ASSERT_EQ(rival->model->transform().childCount(), 1u);
    engine::GameObject* body = rival->model->transform().GetChild(0)->gameObject();
    // Only the load's first frame has run, and the first rival is not due until 1 s.
    EXPECT_FALSE(body->activeSelf()) << "hidden until its turn";
    EXPECT_EQ(rival->GetComponent<AICar>()->model.get(), body);
    EXPECT_EQ(rival->carCollision->carModel.get(), &body->transform());
  }
  EXPECT_EQ(race.rivals[0]->model->transform().GetChild(0)->gameObject()->name(), "SceneCar") << "a set car is kept";
  EXPECT_EQ(race.rivals[1]->model->transform().GetChild(0)->gameObject()->name(), "RivalCar(Clone)");
  RunShow();
  for (AicarShow* rival : race.rivals) EXPECT_TRUE(rival->carAni->IsPlaying("CarMove")) << "the driver starts the move";
}

TEST_F(StartShowTest, RerunningTheShowDoesNotRunThePortraitsDry) {
  // With as many rivals as portraits, one show uses up the whole pool. A second show that did not
  // start from a full pool would leave rivals with no portrait or a repeated one.
  rivals = kPortraits;
  LoadRace();
  RunShow();
  race.part->InitGame();
  Frames(static_cast<int>(6.5f / kFrame));
  EXPECT_EQ(gameStarts, 2);
  std::set<const engine::Texture*> shown;
  for (AicarShow* rival : race.rivals) shown.insert(rival->headIcon->texture);
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown.count(nullptr), 0u);
}

}  // namespace

// Save trouble reaches the player on screen in the player's words, each once, over whatever
// scene shows, and the words fade away on their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/save_trouble_notice.h"
#include "engine/platform/standard_systems.h"
#include "engine/store/save_trouble.h"
#include "engine/ui/notice_banner.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

// Collects what the player would read, taking one UiText per banner from the banner's object or
// its children. A banner with no text adds nothing to the list.
std::vector<std::string> ShownWords(const World& world) {
  std::vector<std::string> words;
  for (const NoticeBanner* banner : world.FindObjectsOfType<NoticeBanner>())
    if (const UiText* text = banner->gameObject()->GetComponentInChildren<UiText>()) words.push_back(text->text);
  return words;
}

TEST(SaveTroubleNotice, EachProblemIsShownOnceAndFadesAway) {
  World world;
  InstallStandardSystems(world);
  LogCapture quiet;
  TellSaveTroubleToPlayer("racer", false);
  SaveTrouble::Report(LogLevel::Error, "store: the disk is full", kCannotSaveWords);
  // The log line differs from the one before but the player's words are the same, so the words
  // alone decide what counts as a repeat.
  SaveTrouble::Report(LogLevel::Error, "store: the disk is still full", kCannotSaveWords);
  world.Frame(1.0f / 60);
  EXPECT_EQ(ShownWords(world), std::vector<std::string>{std::string(kCannotSaveWords)});

  SaveTrouble::Report(LogLevel::Warning, "store: moved the damaged file aside", kStartedAfreshWords);
  world.Frame(1.0f / 60);
  EXPECT_EQ(ShownWords(world).size(), 2u);

  // Covers a banner's whole life at 60 frames a second. The cast drops any part of a frame, and
  // the two extra frames make up for it.
  const int frames = static_cast<int>((NoticeBanner::kShownSeconds + NoticeBanner::kFadeSeconds) * 60) + 2;
  for (int frame = 0; frame < frames; ++frame) world.Frame(1.0f / 60);
  EXPECT_TRUE(ShownWords(world).empty());
  // The earlier banner is gone by now, so the repeat can't be held back merely because its words
  // are still on screen.
  SaveTrouble::Report(LogLevel::Error, "store: the disk is full again", kCannotSaveWords);
  world.Frame(1.0f / 60);
  EXPECT_TRUE(ShownWords(world).empty()) << "said once a session";
  SaveTrouble::SetListener(nullptr);
}

}  // namespace
}  // namespace engine

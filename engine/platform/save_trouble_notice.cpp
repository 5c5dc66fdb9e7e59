/*
 * Registers a listener that can echo each save trouble line to standard error and puts each
 * distinct wording on the banner once.
 */
#include "engine/platform/save_trouble_notice.h"

#include <cstdio>
#include <set>
#include <utility>

#include "engine/core/printable_text.h"
#include "engine/core/world.h"
#include "engine/store/save_trouble.h"
#include "engine/ui/notice_banner.h"

namespace engine {

void TellSaveTroubleToPlayer(std::string programName, bool onStandardError) {
  SaveTrouble::SetListener([name = std::move(programName), onStandardError, shown = std::set<std::string, std::less<>>()](
                               LogLevel, std::string_view line, std::string_view words) mutable {
    // The line may quote a folder's name from the command line.
    if (onStandardError) std::fprintf(stderr, "%s: %s\n", name.c_str(), Printable(line, 400).c_str());
    // Returns before recording the words when no world is current, so a later report can still
    // show them.
    if (shown.count(words) > 0 || !World::Current()) return;
    shown.emplace(words);
    NoticeBanner::Show(words);
  });
}

}  // namespace engine

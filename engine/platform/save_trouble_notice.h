// Says save trouble where the player hears of it: one line on standard error after the
// program's name (where the log does not reach a console of its own already), and the
// player's words on screen, each once, over whatever scene is showing.
#pragma once

#include <string>

namespace engine {

void TellSaveTroubleToPlayer(std::string programName, bool onStandardError);

}  // namespace engine

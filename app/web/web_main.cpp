// racer in a phone's browser: the page loads this, main() starts the game and hands the
// frames to the browser's animation callbacks.
#include <string>

#include "app/startup/game.h"
#include "app/web/web_page.h"
#include "app/web/web_platform.h"

int main() {
  racer_web::SendLogToConsole();
  // The game lives as long as the page: the browser keeps running frames after main returns.
  static startup::Game game;
  static racer_web::WebPlatform platform;
  if (std::string problem = game.Start(platform); !problem.empty()) racer_web::TellFailure(problem);
  return 0;
}

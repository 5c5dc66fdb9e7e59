// What the desktop window's events ask of the game: the close button and Escape quit, focus
// pauses and resumes, the mouse is one finger, keys keep the engine's names.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/platform/sdl_events.h"

namespace engine {
namespace {

// A hidden 100 x 200 window on SDL's offscreen driver: real sizes, no display needed.
class WindowEvents : public ::testing::Test {
 protected:
  // SDL picks its video driver while the subsystem starts, so the hint has to be set before
  // SDL_InitSubSystem.
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  // Members are built in the order they are declared, so the window exists before the translator
  // takes it. The input gets the window's own size, which the turned y coordinates below depend
  // on.
  WindowEvents() : window(SDL_CreateWindow("events", 0, 0, 100, 200, SDL_WINDOW_HIDDEN)), translator(window) {
    input.SetScreenSize(100, 200);
  }
  ~WindowEvents() override { SDL_DestroyWindow(window); }

  // A translated event can answer in two ways: the returned request is for the loop, while keys,
  // touches and the wheel go into the input and are read from there after BeginFrame.
  WindowRequest Send(const SDL_Event& event) { return translator.Translate(event, input); }
  static SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
  }
  static SDL_Event Window(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
  }
  // SDL_Event is a union, and motion and button events keep their position in different members,
  // so the type decides which one is filled.
  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
    }
    return event;
  }

  SDL_Window* window;
  SdlInputTranslator translator;
  Input input;
};

TEST_F(WindowEvents, CloseEscapeAndFocusAskTheLoopToQuitPauseOrResume) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  struct Case {
    const char* what;
    SDL_Event event;
    WindowRequest request;
  };
  const Case cases[] = {
      {"the close button", quit, WindowRequest::Quit},
      {"Escape pressed", Key(SDL_KEYDOWN, SDLK_ESCAPE), WindowRequest::Quit},
      {"Escape let go", Key(SDL_KEYUP, SDLK_ESCAPE), WindowRequest::None},
      {"focus lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), WindowRequest::Pause},
      {"focus back", Window(SDL_WINDOWEVENT_FOCUS_GAINED), WindowRequest::Resume},
      {"a new size", Window(SDL_WINDOWEVENT_SIZE_CHANGED), WindowRequest::Resize},
      {"a key the game knows", Key(SDL_KEYDOWN, SDLK_a), WindowRequest::None},
  };
  // The rows share one translator and one input and run in order, so the press of A from the last
  // row is still waiting when the frame begins below.
  for (const Case& c : cases) EXPECT_EQ(Send(c.event), c.request) << c.what;
  input.BeginFrame(1.0f / 60.0f);
  EXPECT_TRUE(input.GetKey("A"));
}

TEST_F(WindowEvents, MousePressDragReleaseIsOneFingerFromTheBottomLeft) {
  // SDL counts y from the top of the window and the engine from the bottom, so 20 in a window 200
  // high becomes 200 - 20 = 180.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
  input.BeginFrame(1.0f / 60.0f);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(10.0f, 180.0f));

  Send(Mouse(SDL_MOUSEMOTION, 40, 20));
  input.BeginFrame(1.0f / 60.0f);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(40.0f, 180.0f));

  Send(Mouse(SDL_MOUSEBUTTONUP, 40, 20));
  input.BeginFrame(1.0f / 60.0f);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  // A finger that has ended stays listed for one frame, so that the game can see the Ended phase,
  // and is gone on the next.
  input.BeginFrame(1.0f / 60.0f);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(WindowEvents, TwoFingersPinchAndTheWheelReachTheGame) {
  // SDL gives finger positions as fractions of the window, not pixels: 0.2 of 100 is x 20, and 0.5
  // of 200 is y 100 from either edge.
  const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
  };
  Send(finger(SDL_FINGERDOWN, 7001, 0.2f, 0.5f));
  Send(finger(SDL_FINGERDOWN, 7002, 0.8f, 0.5f));
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -1;
  // Flipped means SDL reports the turn with its sign reversed, so -1 here stands for +1, which the
  // axis reports as 0.1.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Send(wheel);
  input.BeginFrame(1.0f / 60.0f);
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(20.0f, 100.0f));
  EXPECT_EQ(input.GetTouch(1).position, glm::vec2(80.0f, 100.0f));
  EXPECT_NE(input.GetTouch(0).fingerId, input.GetTouch(1).fingerId);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.1f) << "a natural-scrolling wheel counts the way the fingers turned it";

  // Only the second finger moves, so its index must still be 1. No wheel event comes in this
  // frame, so the axis has to drop back to zero instead of keeping 0.1.
  Send(finger(SDL_FINGERMOTION, 7002, 0.9f, 0.5f));
  input.BeginFrame(1.0f / 60.0f);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(1).position, glm::vec2(90.0f, 100.0f));
  EXPECT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.0f);
}

}  // namespace
}  // namespace engine

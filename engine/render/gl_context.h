// The GL ES 3.0 context the renderer draws with: a desktop window, or an offscreen target
// of an exact size for --headless --screenshot and tests. The only place that knows SDL or EGL.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

enum class OffscreenBackend {
  Automatic,       // SDL's offscreen video driver, else EGL surfaceless
  SdlOffscreen,    // only SDL's offscreen video driver
  EglSurfaceless,  // only EGL (surfaceless platform, else the default display)
};

class GlContext;

// Either a context, or the reason there is none in words a player can act on.
struct GlContextResult {
  std::unique_ptr<GlContext> context;
  std::string error;
};

class GlContext {
 public:
  // An SDL2 window with a GL ES 3.0 context: 24-bit depth, vsync, high-DPI drawable.
  static GlContextResult CreateWindow(const std::string& title, int width, int height,
                                      bool resizable);
  // A context with no display that draws into a framebuffer object of exactly this size.
  static GlContextResult CreateOffscreen(int width, int height,
                                         OffscreenBackend backend = OffscreenBackend::Automatic);

  virtual ~GlContext() = default;
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  // Makes the context current and binds the framebuffer the renderer should draw into.
  virtual void MakeCurrent() = 0;
  // Shows the frame in a window; offscreen it only makes sure drawing has finished.
  virtual void Present() = 0;
  // Size of the drawing target in pixels (a high-DPI window's drawable, not its points).
  virtual glm::ivec2 Size() const = 0;
  // "window", "sdl-offscreen" or "egl-surfaceless": which path made the context.
  virtual const char* BackendName() const = 0;
  // The SDL window for event handling, or null offscreen.
  virtual SDL_Window* Window() const { return nullptr; }
  bool IsOffscreen() const { return Window() == nullptr; }

 protected:
  GlContext() = default;
};

}  // namespace engine

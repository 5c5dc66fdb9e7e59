// GL contexts. Sections, in order: the SDL session; the window context; the SDL offscreen
// context; the EGL surfaceless fallback; opening the kind asked for.
#include "engine/render/gl_context.h"

#include <cstring>
#include <utility>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include "engine/render/offscreen_target.h"

namespace engine {

namespace {

// Holds the video subsystem and an SDL window with its context; used by both SDL paths.
class SdlSession {
 public:
  SdlSession() = default;
  // Undoes Open in reverse: the context goes before its window, and both before video stops. Each
  // check covers an Open that stopped early.
  ~SdlSession() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  // Empty on success, else SDL's reason.
  std::string Open(const std::string& title, int width, int height, Uint32 windowFlags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
    // Set only after a successful start, because SDL counts subsystem starts and each quit must
    // match one.
    videoStarted_ = true;
    // These attributes have to be set before the window is created, as SDL uses them to choose its
    // pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, windowFlags | SDL_WINDOW_OPENGL);
    if (window_ == nullptr) return SDL_GetError();
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) return SDL_GetError();
    // SDL leaves a newly created context current, so the version can be checked straight away.
    return CheckGlesVersion();
  }

  void MakeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }
  SDL_Window* window() const { return window_; }

 private:
  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

bool HasExtension(const char* list, const char* name);

// Whether EGL has a driver that makes contexts for X11 windows; a GL library can come with
// none (or a dispatcher that finds no EGL driver), and GLX serves the window there.
bool EglServesX11Windows() {
  const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  return HasExtension(extensions, "EGL_KHR_platform_x11") || HasExtension(extensions, "EGL_EXT_platform_x11");
}

class WindowContext final : public GlContext {
 public:
  std::string Open(const std::string& title, int width, int height, bool resizable) {
    // On X11 the GL ES context comes straight from EGL where it can: through GLX, SDL first
    // makes a throwaway window and context to read the driver's extensions, about 10 ms of
    // the start with a software driver. The environment can still choose either.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, EglServesX11Windows() ? "1" : "0");
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (resizable) flags |= SDL_WINDOW_RESIZABLE;
    std::string error = session_.Open(title, width, height, flags);
    if (!error.empty()) return error;
    // With no display SDL quietly falls back to drivers that show nothing; a player would
    // face a running game they cannot see.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
      return std::string("no display, SDL could only start its '") + driver + "' video driver";
    }
    SDL_GL_SetSwapInterval(1);
    return {};
  }
  void MakeCurrent() override {
    session_.MakeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  void Present() override { SDL_GL_SwapWindow(session_.window()); }
  glm::ivec2 Size() const override {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(session_.window(), &size.x, &size.y);
    return size;
  }
  const char* BackendName() const override { return "window"; }
  SDL_Window* Window() const override { return session_.window(); }

 private:
  SdlSession session_;
};

class SdlOffscreenContext final : public GlContext {
 public:
  ~SdlOffscreenContext() override {
    // The framebuffer belongs to this context, so it must be current while it is freed.
    if (session_.window() != nullptr) session_.MakeCurrent();
    target_ = OffscreenTarget{};
  }
  std::string Open(int width, int height) {
    // Starting video again while it runs keeps the current driver, and the hint below would have
    // no effect. Video already on the offscreen driver can be shared.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
      const char* driver = SDL_GetCurrentVideoDriver();
      if (driver == nullptr || std::strcmp(driver, "offscreen") != 0) {
        return "SDL video already runs another driver";
      }
    }
    // The driver is chosen when video starts; the hint is put back so a later window
    // still gets the real display.
    const char* previous = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Copied because setting the hint can free the string SDL_GetHint returned.
    std::string kept = previous != nullptr ? previous : "";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::string error = session_.Open("offscreen", width, height, SDL_WINDOW_HIDDEN);
    // Restored before the error check, so a failed open puts it back too. A hint that had no value
    // returns to null, not to an empty string.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, previous != nullptr ? kept.c_str() : nullptr);
    if (!error.empty()) return error;
    size_ = {width, height};
    return target_.Create(width, height);
  }
  void MakeCurrent() override {
    session_.MakeCurrent();
    target_.Bind();
  }
  // There is nothing to swap, so this blocks until the GL commands issued so far are complete.
  void Present() override { glFinish(); }
  glm::ivec2 Size() const override { return size_; }
  const char* BackendName() const override { return "sdl-offscreen"; }

 private:
  SdlSession session_;
  OffscreenTarget target_;
  glm::ivec2 size_{0};
};

// Matches whole names in a space-separated list, because strstr alone also finds prefixes:
// "EGL_KHR_image" is found inside "EGL_KHR_image_base", but the next character is '_', so the
// search goes on. A null list, which EGL returns when a query fails, has no extensions.
bool HasExtension(const char* list, const char* name) {
  if (list == nullptr) return false;
  std::size_t length = std::strlen(name);
  for (const char* at = std::strstr(list, name); at != nullptr; at = std::strstr(at + 1, name)) {
    // The first test must come first: at the start of the list there is no character before `at`
    // to read.
    bool startsWord = at == list || at[-1] == ' ';
    bool endsWord = at[length] == ' ' || at[length] == '\0';
    if (startsWord && endsWord) return true;
  }
  return false;
}

// Call it right after the failing step: eglGetError reports the thread's latest EGL call and
// resets the code. A result reads like "eglInitialize failed (EGL error 0x3001)".
std::string EglError(const char* step) {
  char code[16];
  SDL_snprintf(code, sizeof(code), "0x%04x", static_cast<unsigned>(eglGetError()));
  return std::string(step) + " failed (EGL error " + code + ")";
}

class EglContext final : public GlContext {
 public:
  ~EglContext() override {
    if (display_ == EGL_NO_DISPLAY) return;
    if (context_ != EGL_NO_CONTEXT) {
      eglMakeCurrent(display_, surface_, surface_, context_);
      target_ = OffscreenTarget{};
      // EGL puts off destroying a context that is still current, so it is released first, after
      // the target has been freed in it.
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display_, context_);
    }
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    // The display is not terminated: every context on it shares it, and terminating it
    // would pull the driver away from the others.
  }

  std::string Open(int width, int height) {
    // Client extensions are asked for without a display, since they decide how to get one.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
      display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    // Reached both when the surfaceless platform is not offered and when it gave no display.
    if (display_ == EGL_NO_DISPLAY) display_ = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display_ == EGL_NO_DISPLAY) return "no EGL display";
    if (eglInitialize(display_, nullptr, nullptr) != EGL_TRUE) return EglError("eglInitialize");
    // The context is created for whichever API is bound on this thread, so this has to precede
    // CreateContext.
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) return EglError("eglBindAPI");
    if (std::string error = CreateContext(); !error.empty()) return error;
    if (eglMakeCurrent(display_, surface_, surface_, context_) != EGL_TRUE) {
      return EglError("eglMakeCurrent");
    }
    if (std::string error = CheckGlesVersion(); !error.empty()) return error;
    size_ = {width, height};
    return target_.Create(width, height);
  }
  void MakeCurrent() override {
    eglMakeCurrent(display_, surface_, surface_, context_);
    target_.Bind();
  }
  void Present() override { glFinish(); }
  glm::ivec2 Size() const override { return size_; }
  const char* BackendName() const override { return "egl-surfaceless"; }

 private:
  // A 1x1 pbuffer where the display offers one; otherwise a context with no config and
  // no surface at all, which surfaceless displays allow.
  std::string CreateContext() {
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                        EGL_NONE};
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,     EGL_RED_SIZE,       8,
                                       EGL_GREEN_SIZE,      8,                  EGL_BLUE_SIZE,
                                       8,                   EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count must be checked as well.
    if (eglChooseConfig(display_, configAttributes, &config, 1, &count) == EGL_TRUE && count > 0) {
      // One pixel is enough: the surface only lets the context be made current, and drawing goes
      // to `target_`.
      const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
      surface_ = eglCreatePbufferSurface(display_, config, pbufferAttributes);
      if (surface_ == EGL_NO_SURFACE) return EglError("eglCreatePbufferSurface");
    } else {
      const char* extensions = eglQueryString(display_, EGL_EXTENSIONS);
      // Both are needed: one to create a context without a config, the other to make it current
      // while `surface_` stays EGL_NO_SURFACE.
      if (!HasExtension(extensions, "EGL_KHR_no_config_context") ||
          !HasExtension(extensions, "EGL_KHR_surfaceless_context")) {
        return "the EGL display has no GL ES 3.0 pbuffer and no surfaceless contexts";
      }
      config = EGL_NO_CONFIG_KHR;
    }
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
    if (context_ == EGL_NO_CONTEXT) return EglError("eglCreateContext");
    return {};
  }

  // The empty values tell the destructor how far Open got.
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLSurface surface_ = EGL_NO_SURFACE;
  EGLContext context_ = EGL_NO_CONTEXT;
  OffscreenTarget target_;
  glm::ivec2 size_{0};
};

// On failure the half-opened context is destroyed on return, while the reason lives on in its own
// string. On success the caller gets a context that is already current with its framebuffer bound.
template <typename Context, typename... Arguments>
GlContextResult Open(Arguments&&... arguments) {
  auto context = std::make_unique<Context>();
  std::string error = context->Open(std::forward<Arguments>(arguments)...);
  if (!error.empty()) return {nullptr, error};
  context->MakeCurrent();
  return {std::move(context), {}};
}

}  // namespace

GlContextResult GlContext::CreateWindow(const std::string& title, int width, int height,
                                        bool resizable) {
  GlContextResult result = Open<WindowContext>(title, width, height, resizable);
  if (!result.context) {
    result.error = "cannot open a window with OpenGL ES 3.0 (" + result.error +
                   "); no display? try --headless";
  }
  return result;
}

// Automatic enters both branches and returns the first context that opens. If both fail, the
// reasons are joined as "SDL offscreen: ...; EGL: ..."; with a single backend there is no
// separator.
GlContextResult GlContext::CreateOffscreen(int width, int height, OffscreenBackend backend) {
  std::string reasons;
  if (backend != OffscreenBackend::EglSurfaceless) {
    GlContextResult result = Open<SdlOffscreenContext>(width, height);
    if (result.context) return result;
    reasons = "SDL offscreen: " + result.error;
  }
  if (backend != OffscreenBackend::SdlOffscreen) {
    GlContextResult result = Open<EglContext>(width, height);
    if (result.context) return result;
    reasons += (reasons.empty() ? "" : "; ") + std::string("EGL: ") + result.error;
  }
  return {nullptr, "cannot create an offscreen OpenGL ES 3.0 context (" + reasons + ")"};
}

}  // namespace engine

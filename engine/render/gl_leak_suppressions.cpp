// Mesa's software driver and the desktop's message bus keep a few small blocks per context
// that they never free; they are not ours, and in the sanitizer build they would fail every
// test or run that draws. Programs and tests that draw link this file's object library.
#if defined(__SANITIZE_ADDRESS__)
#include <EGL/egl.h>
#include <EGL/eglext.h>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libgallium\nleak:libEGL_mesa.so\nleak:libLLVM\nleak:libdbus-1.so\n";
}

namespace {

// The suppressions match the driver by name, which only works while it stays loaded: a
// display initialised for the whole run keeps SDL's closing of video from unloading it.
const bool kDriverHeld = [] {
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  return display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) == EGL_TRUE;
}();

}  // namespace
#endif

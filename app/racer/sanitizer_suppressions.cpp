// Mesa's software driver keeps a few small blocks per context that it never frees; they are
// not ours, and in the sanitizer build they would fail every run that draws.
#if defined(__SANITIZE_ADDRESS__)
#include <EGL/egl.h>
#include <EGL/eglext.h>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libgallium\nleak:libEGL_mesa.so\nleak:libLLVM\n";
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

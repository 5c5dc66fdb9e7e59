// Mesa's software driver and the desktop's message bus keep a few small blocks per context
// that they never free; they are not ours, and in the sanitizer build they would fail every
// test or run that draws. Programs and tests that draw link this file's object library.
#if defined(__SANITIZE_ADDRESS__)

extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libgallium\nleak:libEGL_mesa.so\nleak:libLLVM\nleak:libdbus-1.so\n";
}

// The suppressions match the driver by name, which only works while it stays loaded: once
// let go (SDL closing its video, GLX closing its display) its blocks would show as leaks of
// no known library. A sanitizer build therefore keeps every library it loads to the end.
extern "C" int dlclose(void*) { return 0; }

#endif

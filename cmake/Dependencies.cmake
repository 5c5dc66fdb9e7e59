# Every library here is a Debian package that scripts/install-deps installs.
if(EMSCRIPTEN)
  include(cmake/WebDependencies.cmake)
  return()
endif()

find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)

# stb is header-only and ships without a CMake package.
add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE /usr/include/stb)

find_package(SDL2 CONFIG REQUIRED)
find_library(GLESV2_LIBRARY GLESv2 REQUIRED)
find_library(EGL_LIBRARY EGL REQUIRED)
if(RACER_TESTS)
  find_package(GTest CONFIG REQUIRED)
endif()
if(RACER_BENCH)
  find_package(benchmark CONFIG REQUIRED)
endif()

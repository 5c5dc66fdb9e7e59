# Helpers that keep each folder's CMakeLists a short list of sources.

set(RACER_WARNINGS -Wall -Wextra -Wpedantic)

# Compile options for the game's own libraries and the racer program, not for the tests' files.
# The sanitizer build sets -O1 here (CMakePresets.json): nearly every test there runs the game
# itself, and unoptimised code under the sanitizers ran it three times slower, while the tests'
# own files, at -O1, would take twice as long to build for nothing gained at run time.
set(RACER_GAME_OPTIONS "" CACHE STRING "Compile options for the game's libraries and program (not the tests)")

# Standard and maths headers nearly every file reads, parsed once instead of once per file: it
# takes a fifth off a clean build, which CI makes three times. Every library shares one
# precompiled copy and every test binary another: a copy per target came to 80 MB each, over
# 3 GB a build, and filled the disk of a CI machine. The browser build sees the maths headers
# only in the targets that use them.
set(RACER_COMMON_HEADERS <algorithm> <functional> <memory> <string> <vector>)
if(NOT EMSCRIPTEN)
  list(APPEND RACER_COMMON_HEADERS <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endif()

# The two carriers of the shared headers: compiled with the same flags as the targets that
# reuse them, or the compiler would refuse the precompiled copy. The browser build's copies are
# a tenth of the size and its compiler stricter about flags, so it keeps one per target.
if(NOT EMSCRIPTEN)
  add_library(racer_common_headers OBJECT ${PROJECT_SOURCE_DIR}/cmake/common_headers.cpp)
  target_include_directories(racer_common_headers PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(racer_common_headers PRIVATE ${RACER_WARNINGS} ${RACER_GAME_OPTIONS})
  target_precompile_headers(racer_common_headers PRIVATE ${RACER_COMMON_HEADERS})
endif()

# racer_common_headers_for(TARGET): gives a library the shared precompiled headers.
function(racer_common_headers_for name)
  if(EMSCRIPTEN)
    target_precompile_headers(${name} PRIVATE ${RACER_COMMON_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM racer_common_headers)
  endif()
endfunction()

if(RACER_TESTS AND NOT EMSCRIPTEN)
  add_library(racer_test_headers OBJECT ${PROJECT_SOURCE_DIR}/cmake/common_headers.cpp)
  target_include_directories(racer_test_headers PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(racer_test_headers PRIVATE ${RACER_WARNINGS})
  target_link_libraries(racer_test_headers PRIVATE GTest::gtest)
  target_precompile_headers(racer_test_headers PRIVATE ${RACER_COMMON_HEADERS} <gtest/gtest.h>)
endif()

# racer_library(NAME SOURCES ... DEPS ...): one static library per engine module or game subsystem.
function(racer_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${RACER_WARNINGS} ${RACER_GAME_OPTIONS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  racer_common_headers_for(${name})
endfunction()

# racer_test(NAME SOURCES ... DEPS ... [COST N]): one GoogleTest binary per area, registered
# with ctest. COST marks binaries of long whole-game runs: ctest starts the costliest first, so
# that on a fresh clone (no timings kept from an earlier run) a long run does not start last
# and leave the other cores idle while it finishes.
function(racer_test name)
  cmake_parse_arguments(ARG "" "COST" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${RACER_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${name} REUSE_FROM racer_test_headers)
  include(GoogleTest)
  # Named parameters keep their names; the parameter itself is not printed into the name.
  set(properties)
  if(ARG_COST)
    set(properties PROPERTIES COST ${ARG_COST})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${properties})
endfunction()

# racer_bench(NAME SOURCES ... DEPS ...): a Google Benchmark suite; never part of ctest. Each
# counts its allocations with the tests' counter (tests/support/counting_new.h).
function(racer_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/counting_new.cpp)
  target_compile_options(${name} PRIVATE ${RACER_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

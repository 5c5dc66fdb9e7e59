# Helpers that keep each folder's CMakeLists a short list of sources.

set(RACER_WARNINGS -Wall -Wextra -Wpedantic)

# Standard and maths headers nearly every file reads, parsed once per target instead of once
# per file: it takes a fifth off a clean build, which CI makes three times. The browser build
# sees the maths headers only in the targets that use them.
set(RACER_COMMON_HEADERS <algorithm> <functional> <memory> <string> <vector>)
if(NOT EMSCRIPTEN)
  list(APPEND RACER_COMMON_HEADERS <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endif()

# racer_library(NAME SOURCES ... DEPS ...): one static library per engine module or game subsystem.
function(racer_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${RACER_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_precompile_headers(${name} PRIVATE ${RACER_COMMON_HEADERS})
endfunction()

# racer_test(NAME SOURCES ... DEPS ...): one GoogleTest binary per area, registered with ctest.
function(racer_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${RACER_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_precompile_headers(${name} PRIVATE ${RACER_COMMON_HEADERS} <gtest/gtest.h>)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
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

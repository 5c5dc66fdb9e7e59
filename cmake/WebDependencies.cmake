# The browser build's libraries. emscripten's own sysroot brings the C and C++ libraries,
# GL ES 3 (WebGL2) and the HTML5 interface; its downloadable ports cannot be fetched here,
# so the header-only Debian packages (GLM, nlohmann-json, stb) are all the build adds.
# They are reached through a folder of links: handing emcc /usr/include itself would let
# the host's C library headers shadow the sysroot's.

set(RACER_WEB_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${RACER_WEB_HEADERS})
foreach(folder glm nlohmann stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${RACER_WEB_HEADERS}/${folder} SYMBOLIC)
endforeach()

add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${RACER_WEB_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${RACER_WEB_HEADERS})
add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE ${RACER_WEB_HEADERS}/stb)

# The game's code throws and catches (bad saved values, malformed metrics); wasm's own
# exception handling keeps that cheap when nothing is thrown.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

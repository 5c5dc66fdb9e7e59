// Where a run may write its event log and screenshot: never over the saves, the input script
// or each other, however their paths are spelt, and only where a file can be made.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace racer {

struct OutputPlaces {
  std::optional<std::string> events;      // "-" is standard output, checked as nothing
  std::optional<std::string> screenshot;
  std::optional<std::string> input;       // read, so never written
  std::filesystem::path dataFolder;       // prefs.db and its companions live here
};

// Empty when every output can be written without harming another file; otherwise the
// message the program stops with, before anything is written.
std::string CheckOutputPlaces(const OutputPlaces& places);

}  // namespace racer

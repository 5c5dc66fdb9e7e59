// Runs the racer executable from a test and collects what it wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace racer_test {

struct RunResult {
  int status = -1;
  std::string output;               // standard output and standard error, together
  std::vector<std::string> events;  // lines of the --events file, when one was asked for
};

std::filesystem::path RacerBinary();

// A fresh temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Runs racer with the given arguments (each is quoted for the shell), started through
// `launcher` when one is given (for example env or xvfb-run with their own arguments).
RunResult RunRacer(const std::vector<std::string>& arguments, const std::vector<std::string>& launcher = {});
// Same, adding --events into `dir` and reading it back.
RunResult RunRacerWithEvents(const TempDir& dir, std::vector<std::string> arguments,
                             const std::vector<std::string>& launcher = {});

// The event log's lines as JSON, and the events of one type among them.
std::vector<nlohmann::json> ParseEvents(const std::vector<std::string>& lines);
std::vector<nlohmann::json> OfType(const std::vector<nlohmann::json>& events, const std::string& type);

std::vector<std::string> ReadLines(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& text);

}  // namespace racer_test

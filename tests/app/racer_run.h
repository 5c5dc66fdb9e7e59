// Runs the racer executable from a test and collects what it wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

// Runs racer with the given arguments (each is quoted for the shell).
RunResult RunRacer(const std::vector<std::string>& arguments);
// Same, adding --events into `dir` and reading it back.
RunResult RunRacerWithEvents(const TempDir& dir, std::vector<std::string> arguments);

std::vector<std::string> ReadLines(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& text);

}  // namespace racer_test

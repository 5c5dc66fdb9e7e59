/*
 * Runs the racer program through the shell and gathers its exit status, its text and its event log
 * for the tests. RunRacer builds one quoted command line, reads the pipe until it closes and only
 * then collects the status. RunRacerWithEvents wraps it, adding an --events file inside the
 * caller's TempDir, which must outlive the call. The remaining helpers turn that file into lines
 * and JSON values.
 */
#include "tests/app/racer_run.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

namespace racer_test {

std::filesystem::path RacerBinary() { return RACER_EXECUTABLE; }

TempDir::TempDir() {
  std::random_device device;
  path_ = std::filesystem::temp_directory_path() / ("racer-test-" + std::to_string(device()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The overload with an error code does not throw on a failed removal, which would end the
  // program from inside a destructor.
  std::filesystem::remove_all(path_, ignored);
}

namespace {
std::string Quote(const std::string& text) {
  std::string quoted = "'";
  // A single quote cannot be escaped inside single quotes, so the text is closed, an escaped quote
  // added, and the text reopened: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
}  // namespace

RunResult RunRacer(const std::vector<std::string>& arguments, const std::vector<std::string>& launcher) {
  std::string command;
  for (const auto& word : launcher) command += Quote(word) + " ";
  command += Quote(RacerBinary().string());
  for (const auto& argument : arguments) command += " " + Quote(argument);
  // Errors join the output in one stream, and the empty input keeps the program from waiting on a
  // terminal.
  command += " 2>&1 </dev/null";
  RunResult result;
  std::FILE* pipe = popen(command.c_str(), "r");
  // The status stays at its default of -1, which no normal exit can give.
  if (!pipe) return result;
  std::array<char, 4096> buffer;
  size_t read;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), read);
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

RunResult RunRacerWithEvents(const TempDir& dir, std::vector<std::string> arguments,
                             const std::vector<std::string>& launcher) {
  const auto events = dir / "events.jsonl";
  arguments.push_back("--events");
  arguments.push_back(events.string());
  RunResult result = RunRacer(arguments, launcher);
  // A run that stopped before creating the file yields no lines, not an error.
  result.events = ReadLines(events);
  return result;
}

std::vector<nlohmann::json> ParseEvents(const std::vector<std::string>& lines) {
  std::vector<nlohmann::json> parsed;
  // A line that is not valid JSON throws, which fails the calling test.
  for (const auto& line : lines) parsed.push_back(nlohmann::json::parse(line));
  return parsed;
}

std::vector<nlohmann::json> OfType(const std::vector<nlohmann::json>& events, const std::string& type) {
  std::vector<nlohmann::json> found;
  for (const auto& event : events)
    if (event["type"] == type) found.push_back(event);
  return found;
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The temporary stream closes at the end of the statement, so the file is complete before a
// program is started on it.
void WriteFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

}  // namespace racer_test

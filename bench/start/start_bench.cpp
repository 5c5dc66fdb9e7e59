// The window start: from the moment `racer` is started to its first garage frame on screen,
// as the program tells it ("on screen at ... of the system clock"), and the whole process
// beside it (its exit included) with the processor time of all its threads, each run on a
// fresh save folder as a first launch is. Run it on a display (under xvfb-run on a build
// machine); RACER_PROGRAMS, a list of programs split by ':', times other builds in the same
// run (with --benchmark_enable_random_interleaving their runs take turns).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

double ClockSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

struct StartRun {
  std::optional<double> shownAt;  // the system clock's seconds, as the program said it
  double ended = 0;
  double processor = 0;  // seconds of processor time, every thread's, the driver's included
  int status = -1;
};

std::optional<double> ShownAt(const std::string& output) {
  const std::string marker = "on screen at ";
  const size_t at = output.find(marker);
  if (at == std::string::npos) return std::nullopt;
  return std::strtod(output.c_str() + at + marker.size(), nullptr);
}

// Runs `program` until its first garage frame (the third frame) and reads its standard error.
StartRun RunToTheGarage(const std::string& program, const std::filesystem::path& saves) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  const std::string folder = saves.string();
  std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>("--frames"),
                               const_cast<char*>("3"), const_cast<char*>("--data-dir"),
                               const_cast<char*>(folder.c_str()), nullptr};
  pid_t child = 0;
  const bool spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(got));
  close(pipeEnds[0]);
  StartRun run;
  int raw = 0;
  rusage usage{};
  if (spawned && wait4(child, &raw, 0, &usage) == child && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
  run.ended = ClockSeconds();
  run.processor = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  run.shownAt = ShownAt(output);
  return run;
}

void WindowStart(benchmark::State& state, const std::string& program) {
  if (std::getenv("DISPLAY") == nullptr) return state.SkipWithError("no display: run it under xvfb-run");
  const std::filesystem::path saves = std::filesystem::temp_directory_path() / ("racer-start-" + std::to_string(getpid()));
  double whole = 0;
  double processor = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(saves);
    const double started = ClockSeconds();
    const StartRun run = RunToTheGarage(program, saves);
    if (run.status != 0 || !run.shownAt) return state.SkipWithError("the program did not show its garage");
    state.SetIterationTime(*run.shownAt - started);
    whole += run.ended - started;
    processor += run.processor;
  }
  std::filesystem::remove_all(saves);
  state.counters["whole_ms"] = benchmark::Counter(whole * 1000.0, benchmark::Counter::kAvgIterations);
  state.counters["cpu_ms"] = benchmark::Counter(processor * 1000.0, benchmark::Counter::kAvgIterations);
}

std::vector<std::string> Programs() {
  std::vector<std::string> programs{RACER_EXECUTABLE};
  const char* more = std::getenv("RACER_PROGRAMS");
  std::istringstream list(more != nullptr ? more : "");
  for (std::string program; std::getline(list, program, ':');)
    if (!program.empty()) programs.push_back(program);
  return programs;
}

const bool registered = [] {
  for (const std::string& program : Programs())
    benchmark::RegisterBenchmark(("WindowStartToGarage/" + program).c_str(), WindowStart, program)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

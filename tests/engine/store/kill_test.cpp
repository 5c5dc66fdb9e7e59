// A game killed mid-write keeps every value it had been told was saved.
#ifdef __linux__

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>

#include "engine/core/log.h"
#include "engine/store/sqlite_store_backend.h"
#include "engine/store/store.h"
#include "tests/engine/store/sqlite_rows.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

constexpr int kKills = 5;
constexpr int32_t kChildWriteLimit = 1000000;

// Runs in the forked child: count up from the saved value, reporting each committed write.
[[noreturn]] void CountUntilKilled(const std::filesystem::path& folder, int report_pipe) {
  auto backend = SqliteStoreBackend::Open(folder);
  if (!backend) _exit(3);
  Store store(std::move(backend));
  for (int32_t next = store.GetInt("n") + 1; next < kChildWriteLimit; ++next) {
    store.SetInt("n", next);
    if (write(report_pipe, &next, sizeof next) != sizeof next) _exit(4);
  }
  _exit(0);
}

// Kills and reaps the child if a failed check leaves the test early.
class ChildGuard {
 public:
  explicit ChildGuard(pid_t child) : child_(child) {}
  ~ChildGuard() {
    if (child_ <= 0) return;
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  ChildGuard(const ChildGuard&) = delete;
  ChildGuard& operator=(const ChildGuard&) = delete;

  // Kills the child now and returns how it ended, as waitpid reports it.
  int KillAndWait() {
    int status = 0;
    kill(child_, SIGKILL);
    waitpid(child_, &status, 0);
    child_ = 0;
    return status;
  }

 private:
  pid_t child_;
};

bool ReadReport(int pipe, int32_t* value) {
  return read(pipe, value, sizeof *value) == sizeof *value;
}

TEST(KilledWhileSaving, KeepsEveryReportedWrite) {
  testing::TempFolder folder;
  std::random_device entropy;
  const unsigned seed = entropy();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> writes_before_kill(1, 60);
  std::uniform_int_distribution<int> extra_microseconds(0, 3000);

  int32_t last_reported = 0;
  for (int kill_number = 0; kill_number < kKills; ++kill_number) {
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipe_ends[0]);
      CountUntilKilled(folder.path(), pipe_ends[1]);
    }
    ChildGuard guard(child);
    close(pipe_ends[1]);
    int32_t value = 0;
    for (int seen = writes_before_kill(random); seen > 0 && ReadReport(pipe_ends[0], &value);
         --seen) {
      last_reported = value;
    }
    usleep(static_cast<useconds_t>(extra_microseconds(random)));
    const int status = guard.KillAndWait();
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own with status " << status;
    while (ReadReport(pipe_ends[0], &value)) last_reported = value;
    close(pipe_ends[0]);

    EXPECT_EQ(
        testing::QueryFile(folder.path() / SqliteStoreBackend::kFileName, "PRAGMA integrity_check"),
        testing::Rows{{"ok"}});
    LogCapture log;
    auto backend = SqliteStoreBackend::Open(folder.path());
    ASSERT_NE(backend, nullptr);
    const int32_t saved = Store(std::move(backend)).GetInt("n");
    // The child may have committed one write it was killed before reporting.
    EXPECT_GE(saved, last_reported);
    EXPECT_LE(saved, last_reported + 1);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    last_reported = saved;
  }
  EXPECT_GT(last_reported, 0);
}

}  // namespace
}  // namespace engine

#endif

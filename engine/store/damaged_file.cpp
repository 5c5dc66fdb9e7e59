/*
 * Moves a damaged database aside under a time-stamped name so that a fresh one can take its place.
 * A free name is found first, then the companions move, then the file itself. The first rename
 * that fails is logged and ends the work with nullopt; moves already made are not undone.
 */
#include "engine/store/damaged_file.h"

#include <array>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {

// SQLite finds these beside a database by appending to its name; they move with it.
constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
  return std::filesystem::path(file.string() + suffix);
}

// symlink_status does not follow links, so a link to nothing still counts as taken. Companions
// count too, since a rename could replace a leftover one.
bool AnyExists(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(file, error))) return true;
  for (const char* suffix : kCompanionSuffixes) {
    if (std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(file, suffix), error))) {
      return true;
    }
  }
  return false;
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  if (!error) return true;
  Debug::LogError("store: could not move " + from.string() + " to " + to.string() + ": " +
                  error.message());
  return false;
}

}  // namespace

// The stamp is in UTC. For "save.db" at time 0 the name is "save.db.damaged-19700101-000000", and
// counter 2 adds "-2".
std::string DamagedFileName(const std::string& file_name, std::time_t when, int counter) {
  std::tm parts{};
  gmtime_r(&when, &parts);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
  std::string name = file_name + ".damaged-" + stamp;
  if (counter > 1) name.append("-").append(std::to_string(counter));
  return name;
}

std::optional<std::filesystem::path> MoveAsideDamagedFile(const std::filesystem::path& file,
                                                          std::time_t when) {
  const std::string file_name = file.filename().string();
  std::filesystem::path target;
  // Two files set aside within the same second differ by this counter.
  for (int counter = 1;; ++counter) {
    target = file.parent_path() / DamagedFileName(file_name, when, counter);
    if (!AnyExists(target)) break;
  }
  // Companions first: a journal left behind would be replayed into the fresh file.
  std::error_code error;
  for (const char* suffix : kCompanionSuffixes) {
    const std::filesystem::path companion = WithSuffix(file, suffix);
    // A missing companion is normal and is skipped, whereas a missing main file makes the last
    // rename fail.
    if (!std::filesystem::exists(std::filesystem::symlink_status(companion, error))) continue;
    if (!Rename(companion, WithSuffix(target, suffix))) return std::nullopt;
  }
  if (!Rename(file, target)) return std::nullopt;
  return target;
}

}  // namespace engine

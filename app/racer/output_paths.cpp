#include "app/racer/output_paths.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/printable_text.h"
#include "engine/store/folder_lock.h"
#include "engine/store/sqlite_store_backend.h"

namespace racer {
namespace {

namespace fs = std::filesystem;

// One file, however its path is spelt: the device and inode of a file that exists, or the
// real folder a new one would be made in and its name.
struct Place {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  fs::path folder;
  fs::path name;
};

bool SameFile(const Place& a, const Place& b) {
  if (a.exists || b.exists) return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
  return a.folder == b.folder && a.name == b.name;
}

// Follows a link at the end of the path even when it leads nowhere yet: writing through it
// makes its target, which may be the save file.
fs::path FollowLinks(fs::path path) {
  std::error_code error;
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++hops) {
    const fs::path target = fs::read_symlink(path, error);
    if (error) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

std::optional<Place> Locate(const std::string& spelt, std::string& problem) {
  std::error_code error;
  const fs::path path = FollowLinks(fs::absolute(spelt, error));
  if (error) {
    problem = error.message();
    return std::nullopt;
  }
  Place place;
  place.name = path.filename();
  if (place.name.empty() || place.name == "." || place.name == "..") {
    problem = "names a folder, not a file";
    return std::nullopt;
  }
  place.folder = fs::weakly_canonical(path.parent_path(), error);
  if (error || !fs::is_directory(place.folder, error)) {
    problem = "folder " + path.parent_path().string() + " does not exist";
    return std::nullopt;
  }
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) {
      problem = "is a folder";
      return std::nullopt;
    }
    place.exists = true;
    place.device = status.st_dev;
    place.inode = status.st_ino;
  }
  return place;
}

// prefs.db, its journal files, the damaged copies moved aside (anything in the data folder
// whose name starts with prefs.db) and the lock that keeps a second copy of the game away.
bool IsSaveName(const fs::path& name) {
  return name.string().rfind(engine::SqliteStoreBackend::kFileName, 0) == 0 || name == engine::FolderLock::kFileName;
}

bool IsSaveFile(const Place& output, const fs::path& dataFolder) {
  std::error_code error;
  const fs::path folder = fs::weakly_canonical(dataFolder, error);
  if (!error && output.folder == folder && IsSaveName(output.name)) return true;
  if (!output.exists) return false;
  for (const auto& entry : fs::directory_iterator(dataFolder, error)) {
    if (!IsSaveName(entry.path().filename())) continue;
    struct stat status {};
    if (::stat(entry.path().c_str(), &status) == 0 && status.st_dev == output.device && status.st_ino == output.inode)
      return true;
  }
  return false;
}

// Tries to open the file for writing without changing it: one made only for the try is
// removed again. Finds a read-only place or a full folder before the run, not after it.
std::string ProbeWritable(const std::string& path) {
  int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0644);
  if (file >= 0) {
    ::close(file);
    ::unlink(path.c_str());
    return {};
  }
  if (errno == EEXIST) file = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return std::strerror(errno);
  ::close(file);
  return {};
}

struct Output {
  const char* option;
  std::string path;
  Place place;
};

}  // namespace

std::string CheckOutputPlaces(const OutputPlaces& places) {
  std::vector<Output> outputs;
  for (const auto& [option, path] : {std::pair{"--events", places.events}, {"--screenshot", places.screenshot}}) {
    if (!path || *path == "-") continue;
    std::string problem;
    const auto place = Locate(*path, problem);
    if (!place) return "racer: " + std::string(option) + " '" + engine::Printable(*path) + "': " + problem;
    outputs.push_back({option, *path, *place});
  }
  std::optional<Place> input;
  if (places.input) {
    std::string ignored;
    input = Locate(*places.input, ignored);
  }
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const Output& output = outputs[i];
    const std::string named = "racer: " + std::string(output.option) + " '" + engine::Printable(output.path) + "': ";
    if (IsSaveFile(output.place, places.dataFolder)) return named + "that is the game's save file; choose another name";
    if (input && SameFile(output.place, *input)) return named + "that is the --input script; choose another name";
    if (i > 0 && SameFile(output.place, outputs[0].place))
      return named + "that is also the " + outputs[0].option + " file; choose another name";
    if (std::string problem = ProbeWritable(output.path); !problem.empty()) return named + "cannot write there: " + problem;
  }
  return {};
}

}  // namespace racer

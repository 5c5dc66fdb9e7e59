// One copy of the game at a time on a data folder: the first holds a lock on a small file
// there for its whole run, and a second copy finds it taken. The system drops the lock when
// the program ends in any way, so a crash never leaves the folder locked.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class FolderLock {
 public:
  static constexpr const char* kFileName = "prefs.lock";

  enum class Outcome { Held, TakenByAnother, Unavailable };
  struct Attempt;

  // Never waits: another copy's lock is reported at once.
  static Attempt Take(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept : descriptor_(other.descriptor_) { other.descriptor_ = -1; }
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

struct FolderLock::Attempt {
  Outcome outcome;
  std::optional<FolderLock> lock;  // set when held
  std::string problem;             // why the lock could not be had, when unavailable
};

}  // namespace engine

/*
 * Takes a non-blocking flock on a file in the folder and ties it to an open descriptor, whose
 * close in the destructor releases it.
 */
#include "engine/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

FolderLock::Attempt FolderLock::Take(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) return {Outcome::Unavailable, std::nullopt, file.string() + ": " + std::strerror(errno)};
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return {Outcome::Held, FolderLock(descriptor), {}};
  // close may change errno, so the flock error is kept first.
  const int error = errno;
  ::close(descriptor);
  if (error == EWOULDBLOCK) return {Outcome::TakenByAnother, std::nullopt, {}};
  return {Outcome::Unavailable, std::nullopt, file.string() + ": " + std::strerror(error)};
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  // The swap leaves the old descriptor to other, whose destructor closes it; self-assignment
  // changes nothing.
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace engine

/*
 * Gives a file's bytes as one read-only block, either mapped by the system or, when Map declines,
 * read into a vector the object owns. Open picks the way and sets mapped_, and the destructor goes
 * by that flag to decide whether there is a mapping to release. data() and size() serve both cases
 * alike.
 */
#include "engine/core/mapped_file.h"

#include "engine/core/whole_file.h"

#if !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine {

std::unique_ptr<MappedFile> MappedFile::Open(const std::string& path) {
  std::unique_ptr<MappedFile> file(new MappedFile());
  file->mapped_ = file->Map(path);
  if (file->mapped_) return file;
  if (ReadWholeFile(path, file->read_) != WholeFile::kRead) return nullptr;
  file->data_ = file->read_.data();
  file->size_ = file->read_.size();
  return file;
}

#if defined(__EMSCRIPTEN__)

bool MappedFile::Map(const std::string&) { return false; }

MappedFile::~MappedFile() = default;

#else

// Only a regular file with bytes in it is mapped; anything else (an empty file, a device, a
// pipe) is read.
bool MappedFile::Map(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat status {};
  void* mapping = MAP_FAILED;
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
    mapping = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
  // A mapping outlives the descriptor it was made from, so the descriptor is closed on success and
  // failure alike.
  close(descriptor);
  if (mapping == MAP_FAILED) return false;
  data_ = static_cast<const std::uint8_t*>(mapping);
  size_ = static_cast<std::size_t>(status.st_size);
  return true;
}

MappedFile::~MappedFile() {
  if (mapped_) munmap(const_cast<std::uint8_t*>(data_), size_);
}

#endif

}  // namespace engine

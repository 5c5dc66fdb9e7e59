// A file's bytes, mapped read-only into memory where the system can: only the pages that
// are read come in, and none is copied, so a large file of which little is used (the
// interface font, 5 MB for every Chinese character and a few hundred used) costs little to
// open. Where files cannot be mapped (the browser build's tools), the bytes are read whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MappedFile {
 public:
  // Null when the file cannot be opened or read; an empty file maps as no bytes.
  static std::unique_ptr<MappedFile> Open(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  MappedFile() = default;
  bool Map(const std::string& path);

  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  bool mapped_ = false;              // data_ is a mapping to let go of, not read_'s bytes
  std::vector<std::uint8_t> read_;   // the bytes where the file could not be mapped
};

}  // namespace engine

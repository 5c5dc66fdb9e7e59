#include "engine/core/whole_file.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

namespace engine {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

template <class Bytes>
WholeFile ReadInto(const std::string& path, Bytes& bytes, std::size_t mostBytes) {
  bytes.clear();
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return WholeFile::kUnreadable;
  // Room for the whole of a file whose size is known, so a large one (the interface font, 5 MB)
  // is not copied again and again as it grows in.
  if (std::fseek(file.get(), 0, SEEK_END) == 0) {
    const long size = std::ftell(file.get());
    if (size > 0) bytes.reserve(std::min(static_cast<std::size_t>(size), mostBytes));
  }
  std::rewind(file.get());
  char buffer[16384];
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get())) {
    bytes.insert(bytes.end(), buffer, buffer + got);
    if (bytes.size() > mostBytes) return WholeFile::kTooLarge;
  }
  return std::ferror(file.get()) ? WholeFile::kUnreadable : WholeFile::kRead;
}

}  // namespace

WholeFile ReadWholeFile(const std::string& path, std::string& bytes, std::size_t mostBytes) {
  return ReadInto(path, bytes, mostBytes);
}

WholeFile ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::size_t mostBytes) {
  return ReadInto(path, bytes, mostBytes);
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  return std::fclose(file.release()) == 0 && written;
}

}  // namespace engine

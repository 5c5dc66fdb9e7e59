// A file mapped into memory gives exactly the file's bytes, whatever its size; what cannot be
// mapped (an empty file, a device) is read instead, and a file that cannot be opened gives none.
#include "engine/core/mapped_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

std::string BytesOf(const MappedFile& file) {
  return std::string(reinterpret_cast<const char*>(file.data()), file.size());
}

TEST(MappedFile, GivesTheFilesBytes) {
  const testing::TempFolder folder;
  std::string large(3 * 4096 + 17, '\0');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 % 251);
  for (const std::string& bytes : {std::string("abc"), large, std::string()}) {
    SCOPED_TRACE(bytes.size());
    const std::filesystem::path path = folder.path() / "file";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    const auto file = MappedFile::Open(path.string());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(BytesOf(*file), bytes);
  }
}

TEST(MappedFile, ReadsWhatCannotBeMappedAndGivesNothingForAMissingFile) {
  const auto device = MappedFile::Open("/dev/null");
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->size(), 0u);
  const testing::TempFolder folder;
  EXPECT_EQ(MappedFile::Open((folder.path() / "missing").string()), nullptr);
}

}  // namespace
}  // namespace engine

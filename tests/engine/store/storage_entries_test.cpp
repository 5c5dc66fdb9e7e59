// The browser's storage as the page hands it over: only values the store wrote are kept.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/store/storage_entries.h"

namespace engine {
namespace {

TEST(StorageEntries, KeepsTheSavedValuesAndLeavesOutTheRest) {
  LogCapture log;
  // "int:2.5" is not whole, "float:nan" is not finite, 7 is not a string and "hello" has no kind
  // before it. "string:" is kept, as an empty string is a real value.
  const StoreEntries entries = DecodeStorageEntries(
      R"({"Money":"float:120","GameLevel":"int:2","UnlockCar":"string:car1,car2","Other":"int:2.5",)"
      R"("Broken":"float:nan","Number":7,"Plain":"hello","Empty":"string:"})");
  const StoreEntries expected = {
      {"Money", 120.0f}, {"GameLevel", 2}, {"UnlockCar", std::string("car1,car2")}, {"Empty", std::string()}};
  EXPECT_EQ(entries, expected);
  for (const char* left : {"'Other'", "'Broken'", "'Number'", "'Plain'"}) EXPECT_TRUE(log.Contains(left)) << left;
}

TEST(StorageEntries, TextThatIsNotAnObjectStartsFromDefaults) {
  // Covers text that does not parse, such as the cut-off object, and valid JSON of another type;
  // both must give no entries and a log line.
  for (const char* text : {"", "[1,2]", "{\"Money\":", "null", "\"int:3\""}) {
    LogCapture log;
    EXPECT_TRUE(DecodeStorageEntries(text).empty()) << text;
    EXPECT_TRUE(log.Contains("saves start from defaults")) << text;
  }
}

}  // namespace
}  // namespace engine

// The event log's lines: each value as JSON a reader can trust.
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/event_log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

TEST(EventLog, WritesEveryValueAsJsonAndNoNumberAsNull) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const struct {
    EventValue value;
    std::string written;
  } cases[] = {
      {int64_t{-3}, "-3"},
      {1.5, "1.5"},
      {true, "true"},
      {std::string_view("car2"), "\"car2\""},
      {std::monostate{}, "null"},  // a deleted save, not a number
      {kInfinity, "\"inf\""},
      {-kInfinity, "\"-inf\""},
      {std::numeric_limits<double>::quiet_NaN(), "\"nan\""},
      {std::string_view("bad \xff byte"), "\"bad \xef\xbf\xbd byte\""},  // replaced, not thrown
  };
  std::vector<std::string> lines;
  World world;
  EventLog::SetSink([&](const std::string& line) { lines.push_back(line); });
  for (const auto& c : cases) EventLog::Emit("store", {{"value", c.value}});
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i], R"({"frame":0,"t":0.0,"type":"store","value":)" + cases[i].written + "}");
}

}  // namespace
}  // namespace engine

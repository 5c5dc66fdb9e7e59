// Reading and writing a save file with SQLite directly, as a tool or another program would,
// to check what the store left on disk and to prepare files it must cope with.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/sqlite_database.h"

namespace engine::testing {

using Rows = std::vector<std::vector<std::string>>;

inline SqliteDatabase OpenDirectly(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
  return SqliteDatabase(raw);
}

// Every row as text; SQL NULL reads as "NULL".
inline Rows Query(sqlite3* database, const std::string& sql) {
  Rows rows;
  auto collect = [](void* into, int count, char** values, char**) {
    auto& out = *static_cast<Rows*>(into);
    out.emplace_back();
    for (int i = 0; i < count; ++i) out.back().emplace_back(values[i] ? values[i] : "NULL");
    return 0;
  };
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(database, sql.c_str(), collect, &rows, &error), SQLITE_OK)
      << sql << ": " << (error ? error : "");
  sqlite3_free(error);
  return rows;
}

inline Rows QueryFile(const std::filesystem::path& file, const std::string& sql) {
  return Query(OpenDirectly(file).get(), sql);
}

}  // namespace engine::testing

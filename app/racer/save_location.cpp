/*
 * Picks the folder for saves, refuses a path that is not a folder, and opens the store there with
 * a listener that logs writes as `store` events.
 */
#include "app/racer/save_location.h"

#include <cstdlib>

#include "engine/core/event_log.h"
#include "engine/core/printable_text.h"
#include "engine/store/desktop_store.h"

namespace racer {

std::filesystem::path DataFolder(const std::optional<std::string>& dataDirOption) {
  if (dataDirOption) return *dataDirOption;
  // An empty variable counts as unset: with XDG_DATA_HOME empty and HOME=/home/me, the result is
  // /home/me/.local/share/racer.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "racer";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/racer";
  return std::filesystem::current_path() / "racer-data";
}

std::string CheckDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // A path that does not exist yet passes, and so does one whose lookup fails, because exists then
  // returns false instead of throwing.
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
    return "racer: --data-dir '" + engine::Printable(folder.string()) + "': not a folder";
  return {};
}

namespace {

void ReportWrite(std::string_view key, const engine::StoreValue* value) {
  if (!engine::EventLog::enabled()) return;
  if (!value) return engine::EventLog::Emit("store", {{"key", key}, {"value", std::monostate{}}});
  if (const auto* i = std::get_if<int32_t>(value)) return engine::EventLog::Emit("store", {{"key", key}, {"value", int64_t{*i}}});
  if (const auto* f = std::get_if<float>(value))
    return engine::EventLog::Emit("store", {{"key", key}, {"value", static_cast<double>(*f)}});
  // Reached by whatever is neither int32_t nor float; std::get throws std::bad_variant_access
  // unless it is a string.
  engine::EventLog::Emit("store", {{"key", key}, {"value", std::string_view(std::get<std::string>(*value))}});
}

}  // namespace

std::unique_ptr<engine::Store> OpenSaves(const std::filesystem::path& folder) {
  auto store = std::make_unique<engine::Store>(engine::OpenDesktopStoreBackend(folder));
  store->SetWriteListener(ReportWrite);
  return store;
}

}  // namespace racer

/*
 * Delivers messages synchronously to the listeners subscribed to each kind. Adding and removing
 * build a new list and swap it into `events`, so a send in progress keeps walking the list it
 * holds.
 */
#include "game/framework/dispatcher.h"

#include <exception>
#include <string>

#include "engine/core/event_log.h"
#include "engine/core/log.h"

namespace Korvane {

Params Dispatcher::EmptyParams() {
  static const Params empty = std::make_shared<const ParamArray>();
  return empty;
}

void Dispatcher::AddListener(int32_t type, const EventListenerDelegate& listener) {
  if (listener.absent()) {
    engine::Debug::LogError("AddListener: listener不能为空");
    return;
  }
  auto& entry = events[type];
  auto next = entry ? std::make_shared<ListenerList>(*entry) : std::make_shared<ListenerList>();
  // Duplicates are not filtered: a listener added twice is called twice and needs two removals.
  next->push_back(listener);
  entry = std::move(next);
}

RemoveResult Dispatcher::RemoveListener(int32_t type, const EventListenerDelegate& listener) {
  if (listener.absent()) {
    engine::Debug::LogError("RemoveListener: listener不能为空");
    return RemoveResult::AbsentListener;
  }
  auto found = events.find(type);
  if (found == events.end()) return RemoveResult::KindNotFound;
  const ListenerList& current = *found->second;
  // Searches from the end, so of equal listeners the latest goes first: A, B, A becomes A, B.
  for (size_t i = current.size(); i-- > 0;) {
    if (!(current[i] == listener)) continue;
    auto next = std::make_shared<ListenerList>(current);
    next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
    // The entry stays even when its list is now empty, so a further removal reports NotInList, not
    // KindNotFound.
    found->second = std::move(next);
    return RemoveResult::Removed;
  }
  return RemoveResult::NotInList;
}

void Dispatcher::SendMessage(int32_t type, Params params) {
  if (engine::EventLog::enabled()) {
    const char* name = MessageTypeName(type);
    engine::EventLog::Emit("message", {{"kind", int64_t{type}}, {"name", std::string_view(name ? name : "")}});
  }
  auto found = events.find(type);
  if (found == events.end()) return;
  // Hold the list this send started with: listeners may subscribe or unsubscribe meanwhile.
  const std::shared_ptr<const ListenerList> listeners = found->second;
  if (listeners->empty()) return;
  Message message(type, std::move(params));
  try {
    // A listener removed during the send is still in this list, and one added waits for the next
    // send. Each is checked just before its call, as an earlier one may have destroyed its object.
    for (const EventListenerDelegate& listener : *listeners)
      if (listener.alive()) listener(message);
  } catch (const std::exception& failure) {
    // The try encloses the whole loop, so an exception ends this send and the sender sees only a
    // log entry.
    engine::Debug::LogError(std::to_string(type) + "SendMessage:" + failure.what());
  }
}

void Dispatcher::Clear() { events.clear(); }

size_t Dispatcher::ListenerCount(int32_t type) const {
  auto found = events.find(type);
  return found == events.end() ? 0 : found->second->size();
}

size_t Dispatcher::TotalListenerCount() const {
  size_t total = 0;
  for (const auto& [type, list] : events) total += list->size();
  return total;
}

}  // namespace Korvane

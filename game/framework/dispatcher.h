// The game's one message bus. Components subscribe a method to a kind, unsubscribe it when
// destroyed, and send kinds; every listener of the kind is called before the send returns.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/framework/event_listener.h"
#include "game/framework/message_type.h"
#include "game/framework/singleton.h"

namespace Korvane {

// What RemoveListener found. A kind that never had a listener is reported, not fatal.
enum class RemoveResult { Removed, NotInList, KindNotFound, AbsentListener };

class IDispatcher {
 public:
  virtual ~IDispatcher() = default;
  virtual void AddListener(int32_t type, const EventListenerDelegate& listener) = 0;
  virtual RemoveResult RemoveListener(int32_t type, const EventListenerDelegate& listener) = 0;
  virtual void SendMessage(int32_t type, Params params) = 0;
  virtual void Clear() = 0;
};

class Dispatcher final : public IDispatcher, public Singleton<Dispatcher> {
 public:
  using ListenerList = std::vector<EventListenerDelegate>;

  void AddListener(int32_t type, const EventListenerDelegate& listener) override;
  RemoveResult RemoveListener(int32_t type, const EventListenerDelegate& listener) override;
  void SendMessage(int32_t type, Params params) override;
  void Clear() override;

  void AddListener(MessageType type, const EventListenerDelegate& listener) {
    AddListener(static_cast<int32_t>(type), listener);
  }
  RemoveResult RemoveListener(MessageType type, const EventListenerDelegate& listener) {
    return RemoveListener(static_cast<int32_t>(type), listener);
  }
  void SendMessage(MessageType type, Params params) { SendMessage(static_cast<int32_t>(type), std::move(params)); }

  // Sends with a parameter list made of the given values; with none, the shared empty list.
  template <class... Args>
  void SendMessage(MessageType type, Args&&... args) {
    SendMessage(static_cast<int32_t>(type), MakeParams(std::forward<Args>(args)...));
  }
  template <class... Args>
  void SendMessage(int32_t type, Args&&... args) {
    SendMessage(type, MakeParams(std::forward<Args>(args)...));
  }

  // For tests and tools: how many listeners a kind has, and how many in all.
  size_t ListenerCount(int32_t type) const;
  size_t TotalListenerCount() const;
  bool HasEntry(int32_t type) const { return events.count(type) > 0; }

  // One entry per kind that has had a listener since the map was made or cleared. A send
  // walks the list it found when it started, so each list is replaced, never edited.
  std::unordered_map<int32_t, std::shared_ptr<const ListenerList>> events;

 private:
  friend class Singleton<Dispatcher>;
  Dispatcher() = default;

  static Params EmptyParams();
  template <class... Args>
  static Params MakeParams(Args&&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return EmptyParams();
    } else {
      return std::make_shared<const ParamArray>(ParamArray{Value(std::forward<Args>(args))...});
    }
  }
};

}  // namespace Korvane

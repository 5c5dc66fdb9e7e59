// The showroom's callback lists: an ordered list of (target, method) pairs that is never
// changed once made. Adding or removing builds a new list, so a raise that has already
// read the old one calls exactly that one, and an empty list is no list at all.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace EventCenter {

// One entry: a target object and one of its methods, compared by both.
template <class... Args>
class EventCallback {
 public:
  // The method `Method` of `target`, e.g. EventCallback<bool>::Of<&Lamp::Switch>(lamp).
  template <auto Method, class Target>
  static EventCallback Of(Target* target) {
    return EventCallback(target, &Call<Target, Method>);
  }

  void operator()(Args... args) const { call_(target_, args...); }
  friend bool operator==(const EventCallback& a, const EventCallback& b) {
    return a.target_ == b.target_ && a.call_ == b.call_;
  }

 private:
  using Thunk = void (*)(void*, Args...);
  EventCallback(void* target, Thunk call) : target_(target), call_(call) {}
  // One function per (type, method): its address names the method.
  template <class Target, auto Method>
  static void Call(void* target, Args... args) {
    (static_cast<Target*>(target)->*Method)(args...);
  }

  void* target_;
  Thunk call_;
};

// An immutable list of callbacks; copying shares it.
template <class... Args>
class EventDelegate {
 public:
  using Callback = EventCallback<Args...>;

  EventDelegate() = default;

  explicit operator bool() const { return list_ != nullptr; }
  std::size_t size() const { return list_ ? list_->size() : 0; }

  // This list with `callback` appended.
  EventDelegate Combined(Callback callback) const {
    auto grown = list_ ? std::make_shared<std::vector<Callback>>(*list_) : std::make_shared<std::vector<Callback>>();
    grown->push_back(callback);
    return EventDelegate(std::move(grown));
  }
  // This list without its last entry equal to `callback`; itself when there is none, and
  // no list when that entry was the only one.
  EventDelegate Removed(Callback callback) const {
    if (!list_) return *this;
    for (std::size_t i = list_->size(); i-- > 0;) {
      if (!((*list_)[i] == callback)) continue;
      if (list_->size() == 1) return EventDelegate();
      auto shrunk = std::make_shared<std::vector<Callback>>(*list_);
      shrunk->erase(shrunk->begin() + static_cast<std::ptrdiff_t>(i));
      return EventDelegate(std::move(shrunk));
    }
    return *this;
  }

  // Calls every entry in order; entries added or removed meanwhile do not change this list.
  void Invoke(Args... args) const {
    if (!list_) return;
    const std::shared_ptr<const std::vector<Callback>> held = list_;
    for (const Callback& callback : *held) callback(args...);
  }

  friend EventDelegate operator+(const EventDelegate& list, Callback callback) { return list.Combined(callback); }
  friend EventDelegate operator-(const EventDelegate& list, Callback callback) { return list.Removed(callback); }
  EventDelegate& operator+=(Callback callback) { return *this = Combined(callback); }
  EventDelegate& operator-=(Callback callback) { return *this = Removed(callback); }

 private:
  template <class...>
  friend class EventField;
  explicit EventDelegate(std::shared_ptr<const std::vector<Callback>> list) : list_(std::move(list)) {}

  std::shared_ptr<const std::vector<Callback>> list_;
};

// A static event whose subscriptions swap the whole list by compare-and-exchange, so that
// two changes at once never lose one: the loser reads the winner's list and tries again.
template <class... Args>
class EventField {
 public:
  using Delegate = EventDelegate<Args...>;
  using Callback = typename Delegate::Callback;

  void Subscribe(Callback callback) {
    Exchange([callback](const Delegate& list) { return list.Combined(callback); });
  }
  void Unsubscribe(Callback callback) {
    Exchange([callback](const Delegate& list) { return list.Removed(callback); });
  }
  // The field as it is now, read once.
  Delegate Read() const { return Delegate(std::atomic_load(&list_)); }
  void Raise(Args... args) const { Read().Invoke(args...); }

 private:
  template <class Change>
  void Exchange(Change change) {
    std::shared_ptr<const std::vector<Callback>> seen = std::atomic_load(&list_);
    for (;;) {
      const Delegate next = change(Delegate(seen));
      if (std::atomic_compare_exchange_strong(&list_, &seen, next.list_)) return;
    }
  }

  std::shared_ptr<const std::vector<Callback>> list_;
};

}  // namespace EventCenter

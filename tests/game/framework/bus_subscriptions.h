// A test's own listeners on the bus, taken off again when it goes. The bus lives as long as
// the test program, so a listener left behind would be called by the next test; the game's
// components take theirs off when they are destroyed, as every test's world does at its end.
#pragma once

#include <utility>
#include <vector>

#include "game/framework/dispatcher.h"

class BusSubscriptions {
 public:
  BusSubscriptions() = default;
  BusSubscriptions(const BusSubscriptions&) = delete;
  BusSubscriptions& operator=(const BusSubscriptions&) = delete;
  ~BusSubscriptions() {
    for (const auto& [type, listener] : added_) Korvane::Dispatcher::Instance().RemoveListener(type, listener);
  }

  void Add(Korvane::MessageType type, const Korvane::EventListenerDelegate& listener) {
    Korvane::Dispatcher::Instance().AddListener(type, listener);
    added_.emplace_back(type, listener);
  }

 private:
  std::vector<std::pair<Korvane::MessageType, Korvane::EventListenerDelegate>> added_;
};

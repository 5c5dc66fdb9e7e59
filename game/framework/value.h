// A value of any type carried by a message (its parameters and its sender), with the text
// form that message logs print.
#pragma once

#include <any>
#include <string>
#include <type_traits>

namespace Korvane {

class Value {
 public:
  Value() = default;  // absent
  Value(std::nullptr_t) {}
  Value(const char* text) : Value(std::string(text ? text : "")) {}
  template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Value> && !std::is_same_v<std::decay_t<T>, std::nullptr_t>)
  Value(T&& value) : value_(std::forward<T>(value)), text_(&TextOf<std::decay_t<T>>) {}

  bool has_value() const { return value_.has_value(); }
  const std::any& any() const { return value_; }
  template <class T>
  const T* get() const {
    return std::any_cast<T>(&value_);
  }
  // Empty text for an absent value.
  std::string ToString() const { return text_ ? text_(value_) : std::string(); }

 private:
  template <class T>
  static std::string TextOf(const std::any& any) {
    const T& v = *std::any_cast<T>(&any);
    if constexpr (std::is_same_v<T, std::string>) {
      return v;
    } else if constexpr (std::is_same_v<T, bool>) {
      return v ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
      std::string text = std::to_string(v);
      if constexpr (std::is_floating_point_v<T>) {
        // Print 2.5 as "2.5", 2.0 as "2": the short form logs are read in.
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
      }
      return text;
    } else if constexpr (requires { v.ToString(); }) {
      return v.ToString();
    } else {
      return typeid(T).name();
    }
  }

  std::any value_;
  std::string (*text_)(const std::any&) = nullptr;
};

}  // namespace Korvane

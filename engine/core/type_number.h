// Small numbers for C++ types, handed out on first use, so that a world can keep what it
// holds per type (its systems, what it knows of component types) in plain arrays indexed by
// number instead of searching by type. Each family of types counts from 0 on its own.
#pragma once

namespace engine {

template <class Family>
class TypeNumbers {
 public:
  template <class T>
  static int Of() {
    static const int number = next_++;
    return number;
  }
  // How many types of the family have a number so far.
  static int Count() { return next_; }

 private:
  static inline int next_ = 0;
};

}  // namespace engine

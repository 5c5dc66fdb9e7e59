// A lazily made, process-wide instance of a plain class (not a component).
#pragma once

#include <memory>
#include <mutex>

namespace Korvane {

template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (T* made = _instance.get()) return *made;
    // Only the first making is guarded; reads after it take no lock.
    std::lock_guard<std::mutex> guard(_lock);
    if (!_instance) _instance.reset(new T());
    return *_instance;
  }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> _instance;
  static inline std::mutex _lock;
};

}  // namespace Korvane

// A callable stored inside its owner, never on the heap: tween callbacks live in pooled
// records, and a frame must not allocate. Captures larger than Capacity fail to compile.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// Left undefined, so only the function signature form below, such as void(float), can be used.
template <class Signature, size_t Capacity = 48>
class InlineFunction;

// Holds the callable as raw bytes beside a pointer to a table of functions that know its real
// type. operations_ is null exactly when no live object is in storage_; construction, moves and
// reset all keep to this.
template <class Result, class... Args, size_t Capacity>
class InlineFunction<Result(Args...), Capacity> {
 public:
  InlineFunction() = default;
  InlineFunction(std::nullptr_t) {}

  // Excluding InlineFunction itself keeps this constructor from wrapping one inside another when a
  // move or a deleted copy is meant.
  template <class Callable>
    requires(!std::is_same_v<std::decay_t<Callable>, InlineFunction> &&
             std::is_invocable_r_v<Result, std::decay_t<Callable>&, Args...>)
  InlineFunction(Callable&& callable) {
    using Stored = std::decay_t<Callable>;
    static_assert(sizeof(Stored) <= Capacity, "captures too large for an inline callback");
    static_assert(alignof(Stored) <= alignof(std::max_align_t), "over-aligned capture");
    // The move operations are noexcept, so a capture that threw while moving would end the
    // program.
    static_assert(std::is_nothrow_move_constructible_v<Stored>, "captures must move without throwing");
    ::new (static_cast<void*>(storage_)) Stored(std::forward<Callable>(callable));
    operations_ = &OperationsFor<Stored>;
  }

  InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    // Without this test a self-move would destroy the callable before taking it.
    if (this != &other) {
      reset();
      TakeFrom(other);
    }
    return *this;
  }
  InlineFunction(const InlineFunction&) = delete;
  InlineFunction& operator=(const InlineFunction&) = delete;
  ~InlineFunction() { reset(); }

  explicit operator bool() const { return operations_ != nullptr; }

  // Must not be called while empty, as operations_ is then null; test with operator bool first.
  Result operator()(Args... args) const {
    return operations_->invoke(storage_, std::forward<Args>(args)...);
  }

  void reset() {
    if (operations_) operations_->destroy(storage_);
    operations_ = nullptr;
  }

 private:
  struct Operations {
    Result (*invoke)(void* storage, Args&&... args);
    // Also destroys the source object, so TakeFrom has only to clear the other side's pointer.
    void (*moveTo)(void* from, void* to);
    void (*destroy)(void* storage);
  };

  // One table per stored type, with static lifetime, so the pointer stays valid after the callable
  // moves to another owner.
  template <class Stored>
  static constexpr Operations OperationsFor = {
      [](void* storage, Args&&... args) -> Result {
        return (*static_cast<Stored*>(storage))(std::forward<Args>(args)...);
      },
      [](void* from, void* to) {
        ::new (to) Stored(std::move(*static_cast<Stored*>(from)));
        static_cast<Stored*>(from)->~Stored();
      },
      [](void* storage) { static_cast<Stored*>(storage)->~Stored(); },
  };

  // Expects this object to be empty, since whatever storage_ held would be overwritten without its
  // destructor running.
  void TakeFrom(InlineFunction& other) {
    if (!other.operations_) return;
    other.operations_->moveTo(other.storage_, storage_);
    operations_ = other.operations_;
    other.operations_ = nullptr;
  }

  // Mutable so that a const function can call a lambda that changes its own captures.
  alignas(std::max_align_t) mutable unsigned char storage_[Capacity];
  const Operations* operations_ = nullptr;
};

}  // namespace engine

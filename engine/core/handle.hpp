// References that are safe to keep: a handle reads as empty once the thing it names is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace tb {

/// A scene that is not as the code expects: a missing node or component, or the use of an empty handle.
/// The engine logs it and carries on with the frame.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Something that handles can name: nodes, components, and any class that derives from it.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { Expire(); }

 protected:
  /// Empties every handle ahead of the destructor.
  void Expire() { *alive_ = false; }

 private:
  template <class T>
  friend class Handle;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle();

/// T may be incomplete wherever a handle is only stored or read.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* target)
      : target_(target), alive_(target ? static_cast<const Tracked*>(target)->alive_ : nullptr) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  /// Throws SceneError when empty.
  T& operator*() const {
    T* target = get();
    if (!target) ThrowEmptyHandle();
    return *target;
  }
  T* operator->() const { return &**this; }

  /// True when it named something that has since been destroyed.
  bool isExpired() const { return alive_ && !*alive_; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace tb

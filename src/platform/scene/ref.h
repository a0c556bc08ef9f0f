#pragma once

#include <memory>
#include <type_traits>

namespace platform {

/// What a `Ref` can refer to: a scene object or a component.
class Entity {
 public:
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() { *alive_ = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowAbsent();

/// A handle that reads as absent once its object or component is destroyed. Destruction happens between
/// frames, so a plain pointer is good for the rest of the frame; whatever is kept longer is a `Ref`.
/// Using an absent one throws, which ends the running callback with an error in the log.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* entity) : entity_(entity), alive_(entity ? static_cast<const Entity*>(entity)->alive_ : nullptr) {}
  template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  T* Get() const { return alive_ && *alive_ ? entity_ : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Get()) ThrowAbsent();
    return entity_;
  }

  /// It referred to something, and that has been destroyed.
  bool Gone() const { return alive_ && !*alive_; }

 private:
  T* entity_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace platform

#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

#include "platform/scene/app.h"
#include "platform/scene/component.h"
#include "platform/scene/types/codec.h"

namespace platform {

/// Counts the changes that no owner of a watched field hears of, such as the moves of objects whose place is
/// watched. Work that depends only on watched state, as the layout of the screens does, is done again only
/// once such a count has moved, instead of in every frame.
struct WatchedChanges {
  std::uint64_t count = 0;
};

inline void MarkWatchedChange() { ++Slot<WatchedChanges>().count; }
inline std::uint64_t WatchedChangeCount() { return Slot<WatchedChanges>().count; }

namespace detail {

template <class T>
class WatchedValue {
 public:
  WatchedValue() = default;
  explicit WatchedValue(T value) : value_(std::move(value)) {}
  operator const T&() const { return value_; }
  const T& Get() const { return value_; }

 protected:
  T& Mutable() { return value_; }

 private:
  T value_{};
};

/// A class is inherited, so that its members read as before.
template <class T>
class WatchedClass : public T {
 public:
  WatchedClass() = default;
  explicit WatchedClass(T value) : T(std::move(value)) {}
  const T& Get() const { return *this; }
  // Only the reading one: a part written on its own would not be counted.
  template <class Index>
  decltype(auto) operator[](Index index) const {
    return Get()[index];
  }

 protected:
  T& Mutable() { return *this; }
};

template <class T>
using WatchedStorage = std::conditional_t<std::is_class_v<T>, WatchedClass<T>, WatchedValue<T>>;

}  // namespace detail

/// A field of a component that tells the component of each new value: `Watched<float> size{this, 22};`.
/// Only a whole new value is seen: set `size = {x, size.y}` rather than `size.x = x`.
template <class T>
class Watched : public detail::WatchedStorage<T> {
  using Storage = detail::WatchedStorage<T>;

 public:
  explicit Watched(Component* owner, T value = T()) : Storage(std::move(value)), owner_(owner) {}
  Watched(const Watched&) = delete;

  Watched& operator=(T value) {
    if constexpr (std::equality_comparable<T>) {
      if (this->Get() == value) return *this;
    }
    this->Mutable() = std::move(value);
    owner_->OnFieldChanged();
    return *this;
  }
  Watched& operator=(const Watched& other) { return *this = other.Get(); }

  template <class U>
  Watched& operator+=(const U& step) {
    T value = this->Get();
    value += step;
    return *this = std::move(value);
  }
  template <class U>
  Watched& operator-=(const U& step) {
    T value = this->Get();
    value -= step;
    return *this = std::move(value);
  }

  // Data reaches the field through the same assignment.
  void Read(const Reader& reader) {
    T value = this->Get();
    ReadValue(reader, value);
    *this = std::move(value);
  }
  Json Write() const requires(detail::IsWritable<T>()) { return ToJson(this->Get()); }

 private:
  Component* owner_;
};

}  // namespace platform

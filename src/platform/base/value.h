#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

/// A loosely typed argument. It holds a copy; scene objects and components travel as `Ref`s.
class Value {
 public:
  Value() = default;
  Value(const char* text) : held_(std::string(text)) {}
  template <class T>
  requires(!std::is_same_v<T, Value> && !std::is_pointer_v<T> && !std::is_same_v<T, std::vector<Value>>)
      Value(T value)
      : held_(std::move(value)) {}

  bool Empty() const { return !held_.has_value(); }

  /// The value when it is exactly a `T`, else null.
  template <class T>
  const T* As() const {
    return std::any_cast<T>(&held_);
  }

 private:
  std::any held_;
};

using Args = std::vector<Value>;

/// Argument `index` when it exists and is exactly a `T`, else null.
template <class T>
const T* ArgAt(const Args& args, std::size_t index) {
  return index < args.size() ? args[index].As<T>() : nullptr;
}

}  // namespace platform

#pragma once

#include <type_traits>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

/// `dynamic_cast<T*>(component)`, worked out once for each kind of component. A failed cast compares
/// type names, and the walks over every component that run each frame would ask it again and again.
template <class T>
T* As(Component* component) {
  if (!component) return nullptr;
  // By type index: 0 not asked yet, 1 a `T`, -1 not one.
  static std::vector<signed char> known;
  const std::size_t index = component->TypeIndex();
  if (index >= known.size()) known.resize(index + 1, 0);
  signed char& kind = known[index];
  if (kind == 0) kind = dynamic_cast<T*>(component) ? 1 : -1;
  if (kind < 0) return nullptr;
  if constexpr (std::is_base_of_v<Component, std::remove_cv_t<T>>) {
    return static_cast<T*>(component);
  } else {
    return dynamic_cast<T*>(component);  // an interface: a cast across, which succeeds at once
  }
}

}  // namespace platform

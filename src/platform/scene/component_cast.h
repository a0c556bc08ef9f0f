#pragma once

#include <type_traits>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

/// Whether the components of the kind numbered `typeIndex`, of which `sample` is one, are `T`s. A failed
/// `dynamic_cast` compares type names, and the walks over every component that run each frame would ask it
/// again and again, so it is worked out once for each kind; the sample is looked at only that time.
template <class T>
bool IsKind(std::size_t typeIndex, Component& sample) {
  if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Component>) {
    return true;
  } else {
    // By type index: 0 not asked yet, 1 a `T`, -1 not one.
    static std::vector<signed char> known;
    if (typeIndex >= known.size()) known.resize(typeIndex + 1, 0);
    signed char& kind = known[typeIndex];
    if (kind == 0) kind = dynamic_cast<T*>(&sample) ? 1 : -1;
    return kind > 0;
  }
}

/// A component already known to be a `T`, as one.
template <class T>
T* CastKnown(Component* component) {
  if constexpr (std::is_base_of_v<Component, std::remove_cv_t<T>>) {
    return static_cast<T*>(component);
  } else {
    return dynamic_cast<T*>(component);  // an interface: a cast across, which succeeds at once
  }
}

/// `dynamic_cast<T*>(component)`, quickly.
template <class T>
T* As(Component* component) {
  return component && IsKind<T>(component->TypeIndex(), *component) ? CastKnown<T>(component) : nullptr;
}

}  // namespace platform

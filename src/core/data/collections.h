#pragma once

#include <utility>
#include <vector>

#include "platform/scene/app.h"

namespace Utility {
namespace Extensions {

struct CollectionsExtensions {
  /// Draws from the app's random source, so a seed repeats the order.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
      std::swap(list[platform::Random().Int(0, count)], list[count - 1]);
    }
  }
};

}  // namespace Extensions

struct Cloner {
  /// Records hold their lists and nested records by value, so a copy shares nothing with its source.
  template <class T>
  static T Clone(const T& source) {
    return source;
  }
};

}  // namespace Utility

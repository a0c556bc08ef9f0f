#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace Utility {

enum class FilterInfo { less, more, equals };

/// An optional bound: `less` holds a number to at most `value`, `more` to at least `value`.
struct Filter {
  static void Describe(platform::Type<Filter>& type);
  float FilterData(float data) const;

  bool active = false;
  FilterInfo filterInfo = FilterInfo::less;
  float value = 0;
};

struct FilterVector2 {
  static void Describe(platform::Type<FilterVector2>& type);
  platform::Vec2 FilterData(platform::Vec2 data) const {
    return {x.FilterData(data.x), y.FilterData(data.y)};
  }

  Filter x;
  Filter y;
};

/// A switch for each axis.
struct BoolVector {
  static void Describe(platform::Type<BoolVector>& type);

  bool x = false;
  bool y = false;
  bool z = false;
};

}  // namespace Utility

/*
 * Describes small filter settings to the type system and applies a one-sided bound to a number.
 */
#include "core/events/filters.h"

#include <algorithm>

#include "platform/scene/types/type.h"

namespace Utility {

void Filter::Describe(platform::Type<Filter>& type) {
  type.Field("active", &Filter::active)
      .Field("filterInfo", &Filter::filterInfo)
      .Field("value", &Filter::value);
}

float Filter::FilterData(float data) const {
  if (!active || filterInfo == FilterInfo::equals) return data;
  // With a value of 3, `more` turns 1 into 3 and leaves 5, while `less` turns 5 into 3 and leaves
  // 1. `equals` sets no bound.
  return filterInfo == FilterInfo::more ? std::max(data, value) : std::min(data, value);
}

void FilterVector2::Describe(platform::Type<FilterVector2>& type) {
  type.Field("x", &FilterVector2::x).Field("y", &FilterVector2::y);
}

void BoolVector::Describe(platform::Type<BoolVector>& type) {
  type.Field("x", &BoolVector::x).Field("y", &BoolVector::y).Field("z", &BoolVector::z);
}

}  // namespace Utility

/*
 * Turns a comparison, or the answer to a wired question, into a yes/no value for an event group.
 */
#include "core/events/conditions.h"

#include "platform/scene/types/type.h"

namespace Utility {

void Condition::Describe(platform::Type<Condition>& type) {
  type.Field("filterInfo", &Condition::filterInfo).Field("value", &Condition::value);
}

bool Condition::Check(float data) const {
  // Equality is exact, with no tolerance. The other two are strict: with a threshold of 3, the
  // number 3 is neither less nor more.
  if (filterInfo == FilterInfo::equals) return data == value;
  return filterInfo == FilterInfo::less ? data < value : data > value;
}

void ConditionAction::Describe(platform::Type<ConditionAction>& type) {
  type.Field("condition", &ConditionAction::condition).Field("action", &ConditionAction::action);
}

}  // namespace Utility

namespace Helpers {

void ConditionEvent::Describe(platform::Type<ConditionEvent>& type) {
  type.Field("id", &ConditionEvent::id)
      .Field("condition", &ConditionEvent::condition)
      .Field("action", &ConditionEvent::action);
}

void ConditionEvent::Invoke() const {
  // The answer can come after this object is gone, so the callback owns a copy of the group.
  condition.Invoke([group = action](bool answer) { group.Invoke(answer); });
}

}  // namespace Helpers

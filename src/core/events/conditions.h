#pragma once

#include <string>

#include "core/events/bool_event_group.h"
#include "core/events/filters.h"

namespace Utility {

/// Compares a number with a threshold.
struct Condition {
  static void Describe(platform::Type<Condition>& type);
  bool Check(float data) const;

  FilterInfo filterInfo = FilterInfo::less;
  float value = 0;
};

/// Tells a group whether a number meets a condition.
struct ConditionAction {
  static void Describe(platform::Type<ConditionAction>& type);
  void Invoke(int value) const { action.Invoke(condition.Check(static_cast<float>(value))); }

  Condition condition;
  Helpers::BoolEventGroup action;
};

}  // namespace Utility

namespace Helpers {

/// A question to the wired method, which takes a `ConditionAnswer` and calls it, at once or later.
using ConditionAnswer = std::function<void(bool)>;
using Condition = platform::Event<ConditionAnswer>;

/// Asks a question and tells a group the answer.
struct ConditionEvent {
  static void Describe(platform::Type<ConditionEvent>& type);
  void Invoke() const;

  std::string id;
  Condition condition;
  BoolEventGroup action;
};

}  // namespace Helpers

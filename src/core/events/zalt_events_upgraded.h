#pragma once

#include "core/events/conditions.h"

namespace Helpers {

/// A junction for scene wiring: it gives wires a bool group and conditions to call.
class ZaltEventsUpgraded : public platform::Component {
 public:
  static void Describe(platform::Type<ZaltEventsUpgraded>& type);

  void InvokeCondition(std::string_view id) const;
  void InvokeConditionActions(int value) const;
  void InvokeConditionActions(float value) const;  ///< Cuts the fraction off.
  void InvokeBoolean(bool value) const { boolEvent.Invoke(value); }
  void ActivateObject();
  void DeactivateObject();

  BoolEventGroup boolEvent;
  std::vector<ConditionEvent> conditions;
  std::vector<Utility::ConditionAction> conditionActions;
};

}  // namespace Helpers

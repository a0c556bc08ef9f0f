/*
 * Passes calls from scene wiring on to configured events: one condition picked by its id, all
 * condition actions with a number, or the bool group.
 */
#include "core/events/zalt_events_upgraded.h"

#include <algorithm>
#include <cmath>

#include "platform/base/format.h"
#include "platform/scene/types/type.h"

namespace Helpers {

VELTO_COMPONENT(ZaltEventsUpgraded);

// `InvokeConditionActions` is registered once for int and once for float, through lambdas whose
// parameter type picks the overload; a plain member pointer would be ambiguous.
void ZaltEventsUpgraded::Describe(platform::Type<ZaltEventsUpgraded>& type) {
  type.Field("boolEvent", &ZaltEventsUpgraded::boolEvent)
      .Field("conditions", &ZaltEventsUpgraded::conditions)
      .Field("conditionActions", &ZaltEventsUpgraded::conditionActions)
      .Method("InvokeCondition", &ZaltEventsUpgraded::InvokeCondition)
      .Method(
          "InvokeConditionActions",
          +[](ZaltEventsUpgraded& self, int value) { self.InvokeConditionActions(value); })
      .Method(
          "InvokeConditionActions",
          +[](ZaltEventsUpgraded& self, float value) { self.InvokeConditionActions(value); })
      .Method("InvokeBoolean", &ZaltEventsUpgraded::InvokeBoolean)
      .Method("ActivateObject", &ZaltEventsUpgraded::ActivateObject)
      .Method("DeactivateObject", &ZaltEventsUpgraded::DeactivateObject);
}

void ZaltEventsUpgraded::InvokeCondition(std::string_view id) const {
  // The first entry with this id is the one invoked; an unknown id does nothing.
  const auto found = std::ranges::find(conditions, id, &ConditionEvent::id);
  if (found != conditions.end()) found->Invoke();
}

void ZaltEventsUpgraded::InvokeConditionActions(int value) const {
  for (const Utility::ConditionAction& action : conditionActions) action.Invoke(value);
}

void ZaltEventsUpgraded::InvokeConditionActions(float value) const {
  // Truncating first makes 2.9 give 2 and -2.9 give -2, where rounding alone would give 3 and -3.
  InvokeConditionActions(platform::RoundToInt(std::trunc(value)));
}

void ZaltEventsUpgraded::ActivateObject() { Object().SetActive(true); }
void ZaltEventsUpgraded::DeactivateObject() { Object().SetActive(false); }

}  // namespace Helpers

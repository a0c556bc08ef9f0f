/*
 * Registers the fields of the controller's nested records and holds their logic. `Select` switches
 * a cluster and tells its states, while `CalculatedValue` maps a parameter through its list of
 * borders. Neither knows of children or peers, which are left to the controller that calls them.
 */
#include <algorithm>

#include "gameplay/character/states/states_controller.h"
#include "platform/base/text.h"
#include "platform/scene/types/type.h"

namespace Gameplay {

void StatesController::StateContainer::Describe(platform::Type<StateContainer>& type) {
  type.Field("name", &StateContainer::name)
      .Field("_singleOperations", &StateContainer::_singleOperations)
      .Field("_loopOperations", &StateContainer::_loopOperations)
      .Field("_outCalledOperations", &StateContainer::_outCalledOperations);
}

void StatesController::StatesCluster::Describe(platform::Type<StatesCluster>& type) {
  type.Field("type", &StatesCluster::type)
      .Field("swithcedState", &StatesCluster::swithcedState)
      .Field("mainOperation", &StatesCluster::mainOperation)
      .Field("states", &StatesCluster::states);
}

bool StatesController::StatesCluster::Has(std::string_view name) const {
  return std::ranges::find(states, name, &StateContainer::name) != states.end();
}

void StatesController::StatesCluster::Select(const std::string& name) {
  for (const StateContainer& state : states) {
    // The name is stored before the chosen state's own operations run, so its handlers already see
    // the new state; states earlier in the list hear false while the old name still stands.
    if (state.name == name) swithcedState = name;
    state._singleOperations.Invoke(state.name == name);
  }
  // For an unknown name every state has heard false, yet `swithcedState` keeps its former value.
  if (Has(name)) return;
  std::vector<std::string> names;
  for (const StateContainer& state : states) names.push_back(state.name);
  platform::LogError("Error in SetState: No stateName=" + name +
                     ". Please use one of these: " + platform::Join(names, ", ") + ".");
}

void StatesController::ParameterInfo::Border::Describe(platform::Type<Border>& type) {
  type.Field("baseValue", &Border::baseValue).Field("targetValue", &Border::targetValue);
}

void StatesController::ParameterInfo::Describe(platform::Type<ParameterInfo>& type) {
  type.Field("id", &ParameterInfo::id).Field("borders", &ParameterInfo::borders);
}

float StatesController::ParameterInfo::CalculatedValue(float value) const {
  if (borders.empty()) return 0;
  // Values beyond the outer borders count as the border itself. This also lets the search for
  // `upper` find an entry, as the clamped number is not above the last base.
  value = std::min(std::max(value, borders.front().baseValue), borders.back().baseValue);
  Border lower;
  for (const Border& border : borders) {
    if (border.baseValue <= value) lower = border;
  }
  const Border& upper =
      *std::ranges::find_if(borders, [value](const Border& border) { return border.baseValue >= value; });
  // On a border, `lower` and `upper` are the same entry and the result is its target. For borders
  // 2 to 1 and 6 to 2, the value 4 gives bases 8 and targets 3, so 3 * 4 / 8 = 1.5.
  const float bases = lower.baseValue + upper.baseValue;
  const float targets = lower.targetValue + upper.targetValue;
  // The test avoids a division by zero when the bases cancel out or are both 0.
  return bases * targets == 0 ? 0 : targets * value / bases;
}

}  // namespace Gameplay

/*
 * Finds the scene object behind a tuning parameter and collects stored values by id. Target
 * supplies the object in which Field looks up the value; SaveData keeps one container per id as
 * long as entries are added through UpdateContainer. The Describe methods register the fields of
 * each type by name.
 */
#include "devtools/tuning/editing_parameter.h"

#include <algorithm>

#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace TestingSystem {

void EditingParameter::Describe(platform::Type<EditingParameter>& type) {
  type.Field("id", &EditingParameter::id)
      .Field("_target", &EditingParameter::_target)
      .Field("baseTargetClass", &EditingParameter::baseTargetClass)
      .Field("valueKeys", &EditingParameter::valueKeys)
      .Field("displayName", &EditingParameter::displayName)
      .Field("type", &EditingParameter::type)
      .Field("min", &EditingParameter::min)
      .Field("max", &EditingParameter::max);
}

platform::SceneObject* EditingParameter::Target() {
  // The found object is kept in _target, so the search runs again only while _target is empty;
  // without a class name there is no search.
  if (!_target && !baseTargetClass.empty()) {
    const std::vector<platform::Component*> found = platform::Slot<platform::World>().Select(
        [this](std::size_t, platform::Component& sample) { return sample.Info().Is(baseTargetClass); });
    if (!found.empty()) _target = &found.front()->Object();
  }
  return _target;
}

void SaveDataContainer::Describe(platform::Type<SaveDataContainer>& type) {
  type.Field("id", &SaveDataContainer::id)
      .Field("paramType", &SaveDataContainer::paramType)
      .Field("data", &SaveDataContainer::data);
}

void SaveData::Describe(platform::Type<SaveData>& type) { type.Field("containers", &SaveData::containers); }

void SaveData::UpdateContainer(const SaveDataContainer& container) {
  const auto known = std::ranges::find(containers, container.id, &SaveDataContainer::id);
  if (known == containers.end()) {
    containers.push_back(container);
  } else {
    // Only the text is replaced: the container keeps its place and its paramType.
    known->data = container.data;
  }
}

}  // namespace TestingSystem

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devtools/tuning/tunable_field.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace TestingSystem {

enum class ParamType { slider, toggle, vector3, vector2 };

/// One tunable value: a field of a live component, reached by `valueKeys`.
struct EditingParameter {
  static void Describe(platform::Type<EditingParameter>& type);

  /// The scene object: `_target`, else that of the first live component of the type `baseTargetClass`.
  platform::SceneObject* Target();
  /// The field; none while its object, component or any name of the path is missing.
  std::optional<TunableField> Field() {
    return Target() ? TunableField::Find(*Target(), valueKeys) : std::nullopt;
  }

  std::string id;
  platform::Ref<platform::SceneObject> _target;
  std::string baseTargetClass;
  std::vector<std::string> valueKeys;  ///< A component type, its field, then fields of that field's value.
  std::string displayName;
  ParamType type = ParamType::slider;
  float min = 0;
  float max = 1;
};

/// A stored value of one parameter.
struct SaveDataContainer {
  static void Describe(platform::Type<SaveDataContainer>& type);

  std::string id;
  ParamType paramType = ParamType::slider;
  std::string data;  ///< The value's text.
};

/// All stored values, in the order of the parameters.
struct SaveData {
  static void Describe(platform::Type<SaveData>& type);

  /// Appends a container of a new id; one of a known id gives its data to the container in place.
  void UpdateContainer(const SaveDataContainer& container);

  std::vector<SaveDataContainer> containers;
};

}  // namespace TestingSystem

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/tuning/editing_parameter.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/component.h"

namespace TestingSystem {

/// The tuning panel: one control per parameter, each change written straight into its field. It keeps the
/// values, and the character's acceleration steps, in the preferences, and copies the values out as text.
class TestSettingEditor : public platform::Component {
 public:
  static constexpr std::string_view kPreference = "TestingData";

  static void Describe(platform::Type<TestSettingEditor>& type);

  static TestSettingEditor* Instance();

  /// Takes a value text for the first parameter with that id. False, changing nothing, when there is no
  /// such parameter, its field cannot be reached or the text does not fit it.
  static bool UpdateValue(const std::string& id, std::string_view value);
  static bool ParameterExist(const std::string& id);
  /// The field of the first parameter with that id.
  static std::optional<TunableField> GetParamValue(const std::string& id);

  void Refresh();
  void Save();
  void LoadSavedData();
  void CopyToClipboard();

  void OnStart() override;

  std::vector<EditingParameter> parameters;
  platform::Template sliderPrefab;
  platform::Ref<platform::SceneObject> slidersContent;
  platform::Template togglePrefab;
  platform::Ref<platform::SceneObject> togglesContent;
  platform::Template vector3Prefab;
  platform::Ref<platform::SceneObject> vector3Content;
  platform::Template vector2Prefab;
  platform::Ref<platform::SceneObject> vector2Content;

 private:
  EditingParameter* Find(const std::string& id);
};

}  // namespace TestingSystem

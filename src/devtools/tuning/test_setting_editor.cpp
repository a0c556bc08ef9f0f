/*
 * Builds the tuning controls and carries values between fields, controls, preferences and the
 * clipboard. OnStart creates the controls; after that a control writes through the static
 * UpdateValue, which finds the parameter by id and sets the field of the live component. The
 * current values live in those fields: Save and CopyToClipboard read them, LoadSavedData writes
 * them, and Refresh brings the controls back in line.
 */
#include "devtools/tuning/test_setting_editor.h"

#include <algorithm>

#include "devtools/tuning/acleration_steps_editor.h"
#include "devtools/tuning/testing_controls.h"
#include "gameplay/play/gameplay_manager.h"
#include "platform/input/input.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace TestingSystem {

void TestSettingEditor::Describe(platform::Type<TestSettingEditor>& type) {
  using Self = TestSettingEditor;
  type.Field("parameters", &Self::parameters)
      .Field("sliderPrefab", &Self::sliderPrefab)
      .Field("slidersContent", &Self::slidersContent)
      .Field("togglePrefab", &Self::togglePrefab)
      .Field("togglesContent", &Self::togglesContent)
      .Field("vector3Prefab", &Self::vector3Prefab)
      .Field("vector3Content", &Self::vector3Content)
      .Field("vector2Prefab", &Self::vector2Prefab)
      .Field("vector2Content", &Self::vector2Content)
      .Method("Refresh", &Self::Refresh)
      .Method("Save", &Self::Save)
      .Method("LoadSavedData", &Self::LoadSavedData)
      .Method("CopyToClipboard", &Self::CopyToClipboard);
}

TestSettingEditor* TestSettingEditor::Instance() { return platform::Singleton<TestSettingEditor>(); }

// With a repeated id the first parameter wins. The pointer leads into parameters and lasts only
// until that vector is changed.
EditingParameter* TestSettingEditor::Find(const std::string& id) {
  const auto found = std::ranges::find(parameters, id, &EditingParameter::id);
  return found == parameters.end() ? nullptr : &*found;
}

bool TestSettingEditor::UpdateValue(const std::string& id, std::string_view value) {
  const std::optional<TunableField> field = GetParamValue(id);
  if (!field || !field->SetText(value)) return false;
  // Reached only after the field took the value, so a refused text does not count as tuning.
  Gameplay::GameplayManager::MarkTuned();
  return true;
}

bool TestSettingEditor::ParameterExist(const std::string& id) {
  TestSettingEditor* editor = Instance();
  return editor && editor->Find(id);
}

std::optional<TunableField> TestSettingEditor::GetParamValue(const std::string& id) {
  TestSettingEditor* editor = Instance();
  EditingParameter* parameter = editor ? editor->Find(id) : nullptr;
  return parameter ? parameter->Field() : std::nullopt;
}

void TestSettingEditor::OnStart() {
  for (EditingParameter& parameter : parameters) {
    const auto [prefab, content] = [&]() -> std::pair<const platform::Template*, platform::SceneObject*> {
      switch (parameter.type) {
        case ParamType::slider:
          return {&sliderPrefab, slidersContent};
        case ParamType::toggle:
          return {&togglePrefab, togglesContent};
        case ParamType::vector3:
          return {&vector3Prefab, vector3Content};
        case ParamType::vector2:
          return {&vector2Prefab, vector2Content};
      }
      return {};
    }();
    // A kind of control whose prefab or content is not set is passed over; its parameters can
    // still be saved and loaded.
    if (!*prefab || !content) continue;
    platform::SceneObject& copy = prefab->Instantiate(content);
    copy.name = parameter.id;
    const std::optional<TunableField> field = parameter.Field();
    if (auto* control = copy.Get<TestingControl>(); control && field) {
      control->Initialize(parameter, *field);
    } else {
      copy.Destroy();  // A field that cannot be reached gets no control.
    }
  }
}

void TestSettingEditor::Refresh() {
  for (TestingControl* control : platform::FindAll<TestingControl>()) {
    // The axis sliders of a vector are controls too. Their ids are x, y and z, so they are skipped
    // here as long as no parameter has such an id; the vector control refreshes them itself.
    if (const std::optional<TunableField> field =
            ParameterExist(control->Id) ? GetParamValue(control->Id) : std::nullopt) {
      control->RefreshValue(*field);
    }
  }
}

void TestSettingEditor::Save() {
  SaveData data;
  for (EditingParameter& parameter : parameters) {
    const std::optional<TunableField> field = parameter.Field();
    const std::optional<std::string> text = field ? field->Text() : std::nullopt;
    // A parameter whose field cannot be reached or gives no text is left out of the record.
    if (text) data.UpdateContainer({parameter.id, parameter.type, *text});
  }
  platform::Preferences::SetRecord(kPreference, data);
  platform::Preferences::Flush();
  AclerationStepsEditor::Save();
}

void TestSettingEditor::LoadSavedData() {
  AclerationStepsEditor::Load();
  if (const std::optional<SaveData> data = platform::Preferences::GetRecord<SaveData>(kPreference)) {
    // The result is ignored: a stored id without a parameter, or a text that no longer fits its
    // field, changes nothing, and the remaining values still load.
    for (const SaveDataContainer& container : data->containers) UpdateValue(container.id, container.data);
  }
  // UpdateValue changes the fields only, so the controls have to be refreshed after the last one.
  Refresh();
}

void TestSettingEditor::CopyToClipboard() {
  std::string text;
  for (EditingParameter& parameter : parameters) {
    const std::optional<TunableField> field = parameter.Field();
    // One line per parameter: id speed with the text 2.5 gives speed:2.5, and a parameter without
    // a text still gets its id and colon.
    text += parameter.id + ":" + (field ? field->Text().value_or("") : "") + "\n";
  }
  platform::Input::SetClipboard(std::move(text));
}

VELTO_COMPONENT(TestSettingEditor);

}  // namespace TestingSystem

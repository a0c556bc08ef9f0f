/*
 * Moves the character's acceleration steps between three places: the character's own table, rows
 * of input fields, and a stored preference. Initialize copies the table into rows and remembers
 * them in data_; NewValue and DeleteValue change only the rows; UpdateValue parses the rows and
 * replaces the table. Save and Load work on the table, not on the rows, so edits must be applied
 * with UpdateValue before Save can keep them.
 */
#include "devtools/tuning/acleration_steps_editor.h"

#include "gameplay/play/gameplay_manager.h"
#include "platform/base/format.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/input_field.h"

namespace TestingSystem {
namespace {

using CharacterModule::Kwip::KwipCharacterManager;

platform::InputField* FieldOf(const platform::SceneObject& row, std::string_view name) {
  platform::SceneObject* child = row.Find(name);
  return child ? child->Get<platform::InputField>() : nullptr;
}

void Show(const platform::SceneObject& row, std::string_view name, float value) {
  if (platform::InputField* field = FieldOf(row, name)) field->ShowValue(platform::ToText(value));
}

std::optional<float> Read(const platform::SceneObject& row, std::string_view name) {
  platform::InputField* field = FieldOf(row, name);
  return field ? platform::ParseFloat(field->Value()) : std::nullopt;
}

}  // namespace

void AclerationStepsEditor::SaveData::Describe(platform::Type<SaveData>& type) {
  type.Field("steps", &SaveData::steps);
}

void AclerationStepsEditor::Describe(platform::Type<AclerationStepsEditor>& type) {
  type.Field("row", &AclerationStepsEditor::row)
      .Field("content", &AclerationStepsEditor::content)
      .Method("UpdateValue", &AclerationStepsEditor::UpdateValue)
      .Method("NewValue", &AclerationStepsEditor::NewValue);
}

KwipCharacterManager* AclerationStepsEditor::Manager() {
  // While no character is found the search is repeated on each call, so the editor may exist
  // before the character.
  if (!manager_) manager_ = platform::FindFirst<KwipCharacterManager>();
  return manager_;
}

void AclerationStepsEditor::Initialize() {
  data_.clear();
  KwipCharacterManager* manager = Manager();
  if (!manager || !content) return;
  const std::vector<platform::SceneObject*>& children = content->Children();
  std::size_t i = 0;
  for (const Step& step : manager->acelerationSteps) {
    // Rows start at child 1, so step i uses child i + 1, and a row is added only once the children
    // run out. With 3 children and 3 steps, steps 0 and 1 reuse children 1 and 2, and step 2 gets
    // a new row.
    platform::SceneObject& filled = i + 1 < children.size() ? *children[i + 1] : AddRow();
    filled.SetActive(true);
    filled.name = "Step" + std::to_string(i);
    Show(filled, "border", step.speedBorder);
    Show(filled, "value", step.aceleration);
    data_.emplace_back(&filled);
    ++i;
  }
  // The extra increment accounts for the child that is no row: after 1 step i is 1, and hiding
  // starts at child 2.
  for (++i; i < children.size(); ++i) children[i]->SetActive(false);  // Left from a longer table.
}

bool AclerationStepsEditor::UpdateValue() {
  KwipCharacterManager* manager = Manager();
  if (!manager) return false;
  // Collected apart from the character's table, so a bad number in the last row still leaves the
  // whole table as it was. With no rows left the character gets an empty table.
  std::vector<Step> steps;
  for (const platform::Ref<platform::SceneObject>& filled : data_) {
    if (!filled) continue;
    const std::optional<float> border = Read(*filled, "border");
    const std::optional<float> value = Read(*filled, "value");
    if (!border || !value) return false;
    steps.push_back({*border, *value});
  }
  manager->acelerationSteps = std::move(steps);
  Gameplay::GameplayManager::MarkTuned();
  return true;
}

void AclerationStepsEditor::DeleteValue(platform::SceneObject& filled) {
  // The row leaves data_ before it is destroyed, so UpdateValue no longer counts it; the character
  // keeps the step until the rows are applied.
  std::erase_if(data_, [&filled](const auto& each) { return each == &filled; });
  filled.Destroy();
}

void AclerationStepsEditor::NewValue() {
  platform::SceneObject& added = AddRow();
  added.name = "Step" + std::to_string(data_.size());
  data_.emplace_back(&added);
}

platform::SceneObject& AclerationStepsEditor::AddRow() {
  platform::SceneObject& added = row.Instantiate(content);
  added.SetActive(true);
  return added;
}

void AclerationStepsEditor::Save() {
  AclerationStepsEditor* editor = platform::FindFirst<AclerationStepsEditor>(true);
  KwipCharacterManager* manager = editor ? editor->Manager() : nullptr;
  if (!manager) return;
  platform::Preferences::SetRecord(kPreference, SaveData{manager->acelerationSteps});
  platform::Preferences::Flush();
}

void AclerationStepsEditor::Load() {
  AclerationStepsEditor* editor = platform::FindFirst<AclerationStepsEditor>(true);
  KwipCharacterManager* manager = editor ? editor->Manager() : nullptr;
  if (!manager) return;
  if (std::optional<SaveData> stored = platform::Preferences::GetRecord<SaveData>(kPreference)) {
    manager->acelerationSteps = std::move(stored->steps);
    Gameplay::GameplayManager::MarkTuned();
    // The rows still show the old table and are filled again; edits not yet applied are lost.
    editor->Initialize();
  }
}

void AclerationStepRow::Describe(platform::Type<AclerationStepRow>& type) {
  type.Method("Delete", &AclerationStepRow::Delete);
}

void AclerationStepRow::Delete() {
  // DeleteValue destroys the object that carries this component, so nothing of the row may be used
  // after the call.
  if (auto* editor = Object().GetInParents<AclerationStepsEditor>()) editor->DeleteValue(Object());
}

VELTO_COMPONENT(AclerationStepsEditor);
VELTO_COMPONENT(AclerationStepRow);

}  // namespace TestingSystem

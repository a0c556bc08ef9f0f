#pragma once

#include <string_view>
#include <vector>

#include "gameplay/character/movement/kwip_character_manager.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/component.h"

namespace TestingSystem {

/// Edits the character's acceleration steps, one row of two input fields ("border" and "value") a step.
/// The character's table changes only when the rows are applied, and then as a whole.
class AclerationStepsEditor : public platform::Component {
 public:
  using Step = CharacterModule::Kwip::KwipCharacterManager::AcelerationStep;

  static constexpr std::string_view kPreference = "TestingAclerationSteps";

  /// The stored form of a table.
  struct SaveData {
    static void Describe(platform::Type<SaveData>& type);
    std::vector<Step> steps;
  };

  static void Describe(platform::Type<AclerationStepsEditor>& type);

  /// The character whose table is edited; null while there is none.
  CharacterModule::Kwip::KwipCharacterManager* Manager();

  /// Fills the rows from the character's table.
  void Initialize();
  /// Gives the character the table of the rows. False, changing nothing, when a row holds no number.
  bool UpdateValue();
  void DeleteValue(platform::SceneObject& row);
  void NewValue();

  /// Keep and restore the table of the live editor's character; nothing happens without an editor.
  static void Save();
  static void Load();

  void OnStart() override { Initialize(); }

  platform::Template row;
  platform::Ref<platform::SceneObject> content;  ///< Its first child is no row.

 private:
  platform::SceneObject& AddRow();

  std::vector<platform::Ref<platform::SceneObject>> data_;
  platform::Ref<CharacterModule::Kwip::KwipCharacterManager> manager_;
};

/// A row of the step editor; its delete button calls `Delete`.
class AclerationStepRow : public platform::Component {
 public:
  static void Describe(platform::Type<AclerationStepRow>& type);
  void Delete();
};

}  // namespace TestingSystem

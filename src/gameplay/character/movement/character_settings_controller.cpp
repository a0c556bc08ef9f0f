/*
 * Gives a character its settings and announces its scale. Setting asks the shared lookup each
 * time, with this character's asset as the second choice, while listeners to the scale hear of it
 * only when Refresh runs, so a changed scale needs another call.
 */
#include "gameplay/character/movement/character_settings_controller.h"

#include "gameplay/character/movement/character_settings_config.h"
#include "platform/scene/types/type.h"

namespace CharacterModule {

VELTO_COMPONENT(CharacterSettingsController);

void CharacterSettingsController::ScaleModification::Describe(platform::Type<ScaleModification>& type) {
  type.Field("baseValue", &ScaleModification::baseValue)
      .Field("onScaleVUpdate", &ScaleModification::onScaleVUpdate)
      .Field("onScaleFUpdate", &ScaleModification::onScaleFUpdate);
}

// Both events carry the same product: a base value of 2 at scale 1.5 sends 3 as a number and 3 on
// each axis as a vector.
void CharacterSettingsController::ScaleModification::Modify(float scale) const {
  onScaleVUpdate.Invoke(platform::Vec3(baseValue * scale));
  onScaleFUpdate.Invoke(baseValue * scale);
}

void CharacterSettingsController::Describe(platform::Type<CharacterSettingsController>& type) {
  type.Field("settings", &CharacterSettingsController::settings)
      .Field("scaleModifications", &CharacterSettingsController::scaleModifications)
      .Method("Refresh", &CharacterSettingsController::Refresh);
}

float CharacterSettingsController::Setting(CharacterVariableType type) const {
  return CharacterSettingsConfig::GetFloat(type, settings.get());
}

void CharacterSettingsController::Refresh() {
  for (const ScaleModification& modification : scaleModifications) modification.Modify(Scale());
}

}  // namespace CharacterModule

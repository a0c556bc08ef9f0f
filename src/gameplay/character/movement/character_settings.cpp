/*
 * Finds a movement number in an asset's list. The first entry of a type wins, and an empty result
 * means that the asset doesn't set it, which differs from a stored 0 and lets the caller try its
 * next source.
 */
#include "gameplay/character/movement/character_settings.h"

#include "platform/scene/types/type.h"

namespace CharacterModule {

VELTO_ASSET(CharacterSettings);

void CharacterSettings::FloatSetting::Describe(platform::Type<FloatSetting>& type) {
  type.Field("type", &FloatSetting::type).Field("value", &FloatSetting::value);
}

void CharacterSettings::Describe(platform::Type<CharacterSettings>& type) {
  type.Field("floatSettings", &CharacterSettings::floatSettings);
}

std::optional<float> CharacterSettings::TryGetFloat(CharacterVariableType type) const {
  for (const FloatSetting& setting : floatSettings) {
    if (setting.type == type) return setting.value;
  }
  return {};
}

}  // namespace CharacterModule

/*
 * Resolves each movement number through layers: the scene's override, the character's settings,
 * then the defaults here. The component that starts publishes itself through Instance and has the
 * characters pass on their scale again.
 */
#include "gameplay/character/movement/character_settings_config.h"

#include "gameplay/character/movement/character_settings_controller.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace CharacterModule {
namespace {

float DefaultSetting(CharacterVariableType type) {
  using enum CharacterVariableType;
  switch (type) {
    case gravity:
    case maxSurfBoost:
      return 10;
    case jumpSpeed:
      return 6;
    case slopeLimit:
      return 50;
    case slopeLimitSurf:
      return 90;
    case surfJumpBoost:
    case backMoveSpeed:
    case frontMoveSpeed:
      return 5;
    case baseSideSpeed:
      return 3;
    case maxRollVelocity:
      return 100;
    case surfAcelerationCoef:
    case scale:
      // Both are multipliers, so 1 leaves things as they are.
      break;
  }
  return 1;
}

}  // namespace

VELTO_COMPONENT(CharacterSettingsConfig);

void CharacterSettingsConfig::Describe(platform::Type<CharacterSettingsConfig>& type) {
  type.Field("overrideSettings", &CharacterSettingsConfig::overrideSettings);
}

float CharacterSettingsConfig::GetFloat(CharacterVariableType type, const CharacterSettings* customSettings) {
  const CharacterSettingsConfig* config = Instance();
  const CharacterSettings* const layers[] = {config ? config->overrideSettings.get() : nullptr,
                                             customSettings};
  for (const CharacterSettings* layer : layers) {
    // Presence decides, not the value, so a stored 0 ends the search. If the override lacks
    // gravity and the character sets 20, the result is 20; if neither sets it, 10.
    if (const auto value = layer ? layer->TryGetFloat(type) : std::nullopt) return *value;
  }
  return DefaultSetting(type);
}

platform::Ref<CharacterSettingsConfig>& CharacterSettingsConfig::Instance() {
  return platform::Slot<platform::Ref<CharacterSettingsConfig>>();
}

void CharacterSettingsConfig::OnStart() {
  // Must come before the refreshes, because each character's Scale looks up the override through
  // Instance.
  Instance() = this;
  for (CharacterSettingsController* character : platform::FindAll<CharacterSettingsController>())
    character->Refresh();
}

}  // namespace CharacterModule

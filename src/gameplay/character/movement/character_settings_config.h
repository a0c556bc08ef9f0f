#pragma once

#include <memory>

#include "gameplay/character/movement/character_settings.h"

namespace CharacterModule {

/// Lets a scene override the settings of every character in it.
class CharacterSettingsConfig : public platform::Component {
 public:
  static void Describe(platform::Type<CharacterSettingsConfig>& type);

  /// The scene's override, else the character's own setting, else the built-in default. Nothing is cached.
  static float GetFloat(CharacterVariableType type, const CharacterSettings* customSettings);
  /// The configuration that started last.
  static platform::Ref<CharacterSettingsConfig>& Instance();

  void OnStart() override;

  std::shared_ptr<CharacterSettings> overrideSettings;
};

}  // namespace CharacterModule

#pragma once

#include <memory>
#include <vector>

#include "core/events/typed_events.h"
#include "gameplay/character/movement/character_settings.h"

namespace CharacterModule {

/// Holds a character's own settings, and passes its scale on to whatever has to follow it.
class CharacterSettingsController : public platform::Component {
 public:
  struct ScaleModification {
    static void Describe(platform::Type<ScaleModification>& type);
    void Modify(float scale) const;

    float baseValue = 1;
    Utility::Vector3ZaltEvent onScaleVUpdate;
    Utility::FloatZaltEvent onScaleFUpdate;
  };

  static void Describe(platform::Type<CharacterSettingsController>& type);

  float Setting(CharacterVariableType type) const;
  float Scale() const { return Setting(CharacterVariableType::scale); }
  void Refresh();

  void OnStart() override { Refresh(); }

  std::shared_ptr<CharacterSettings> settings;
  std::vector<ScaleModification> scaleModifications;
};

}  // namespace CharacterModule

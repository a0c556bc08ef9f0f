#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace CharacterModule {

enum class CharacterVariableType {
  gravity,              ///< Units a second, each second.
  jumpSpeed,            ///< Upwards, at take-off.
  slopeLimit,           ///< Degrees; steeper ground is slid down.
  slopeLimitSurf,       ///< The same on a surf surface.
  surfAcelerationCoef,  ///< Multiplies the acceleration on a surf surface.
  surfJumpBoost,        ///< Multiplies the last climbing speed when the body rides off a surf surface.
  maxSurfBoost,         ///< The cap of that boost.
  backMoveSpeed,
  frontMoveSpeed,
  baseSideSpeed,
  scale,
  maxRollVelocity,  ///< The cap, on each axis, of the slide down a steep slope.
};

/// An asset that sets some of the numbers by which characters move.
struct CharacterSettings {
  struct FloatSetting {
    static void Describe(platform::Type<FloatSetting>& type);

    CharacterVariableType type = CharacterVariableType::gravity;
    float value = 0;
  };

  static void Describe(platform::Type<CharacterSettings>& type);
  std::optional<float> TryGetFloat(CharacterVariableType type) const;

  std::vector<FloatSetting> floatSettings;  ///< Each type at most once.
};

}  // namespace CharacterModule

#pragma once

namespace CharacterModule {

/// What a player can tell the character.
enum class VariableType {
  MoovingDirection,  ///< x sideways, z forward.
  CameraLook,        ///< This frame's turn.
  Jump,              ///< Components above 0 ask for a jump.
  ForceStop,         ///< A z other than 0 brakes.
};

}  // namespace CharacterModule

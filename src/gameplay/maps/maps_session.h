#pragma once

#include <string>

#include "gameplay/maps/maps_manager.h"

namespace MapsSystem {

/// What the map service remembers between scenes.
struct MapsSession {
  std::string lastMapName;  ///< The map scene loaded last, from the moment its load starts.
  std::string mapToLoadName;
  LaunchType lastMode = LaunchType::singleplayer;
};

}  // namespace MapsSystem

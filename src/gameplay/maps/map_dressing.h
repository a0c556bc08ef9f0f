#pragma once

#include <string>

#include "platform/scene/component.h"

namespace MapsSystem {

/// Scenery that the content store adds to a map: asked for by its resource path when the map starts, and
/// placed under this object when it arrives. A map is whole without it.
class MapDressing : public platform::Component {
 public:
  static void Describe(platform::Type<MapDressing>& type);
  void OnStart() override;

  std::string path;  ///< Such as "scenery/far/Spires": the bundle "scenery/far", the object "Spires".
};

}  // namespace MapsSystem

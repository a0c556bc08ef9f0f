#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace MapsSystem {

/// Where players enter a map, or come back to it: a point with a spread of `radius` on x and z.
class SpawnPoint : public platform::Component {
 public:
  static void Describe(platform::Type<SpawnPoint>& type);

  /// The point plus between 0 and `radius` on x and on z.
  platform::Vec3 GetPointInRadius() const { return GetPointInRadius(radius); }
  platform::Vec3 GetPointInRadius(float spread) const;

  float radius = 0;
};

/// The mark of a map scene. That it is current is the sign that the map is ready to be played.
class MapDataInfo : public platform::Component {
 public:
  static void Describe(platform::Type<MapDataInfo>& type);
  /// The marker of the map that became ready last, while its scene lives.
  static MapDataInfo* Instance();

  void OnStart() override;
  /// Makes this the current marker.
  void Initalize();

  platform::Ref<SpawnPoint> spawnPoint;
};

}  // namespace MapsSystem

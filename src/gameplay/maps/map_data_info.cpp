/*
 * Marks the current map as ready by putting its MapDataInfo in a shared slot, which Instance
 * reads. Without a voxel world this happens in OnStart; with one it waits for the event that the
 * voxel models are placed. Until then Instance does not return this map's object.
 */
#include "gameplay/maps/map_data_info.h"

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/voxel/voxel_world.h"

namespace MapsSystem {
namespace {

struct CurrentMap {
  platform::Ref<MapDataInfo> marker;
};

}  // namespace

VELTO_COMPONENT(SpawnPoint);
VELTO_COMPONENT(MapDataInfo);

void SpawnPoint::Describe(platform::Type<SpawnPoint>& type) { type.Field("radius", &SpawnPoint::radius); }

platform::Vec3 SpawnPoint::GetPointInRadius(float spread) const {
  platform::RandomSource& random = platform::Random();
  const platform::Vec3 center = Object().Position();
  // Only x and z are varied; the height stays that of the spawn point.
  return center + platform::Vec3(random.Float(0, spread), 0, random.Float(0, spread));
}

void MapDataInfo::Describe(platform::Type<MapDataInfo>& type) {
  type.Field("spawnPoint", &MapDataInfo::spawnPoint);
}

MapDataInfo* MapDataInfo::Instance() { return platform::Slot<CurrentMap>().marker.Get(); }

// A voxel map is ready only once its models stand.
void MapDataInfo::OnStart() {
  if (!platform::voxel::VoxelWorld::Instance()) return Initalize();
  GlobalEventSystem::ges_Main::AddListener(GlobalEventSystem::Keys::kVoxelModelsPlaced,
                                           {this, &MapDataInfo::Initalize});
}

void MapDataInfo::Initalize() {
  // Ends the subscription so that a later placement event does not set the marker again. The
  // direct call from OnStart passes here too, with no listener added before it.
  GlobalEventSystem::ges_Main::RemoveListener(GlobalEventSystem::Keys::kVoxelModelsPlaced,
                                              {this, &MapDataInfo::Initalize});
  platform::Slot<CurrentMap>().marker = this;
}

}  // namespace MapsSystem

/*
 * Asks for the voxel world anew on each call and keeps nothing, so both answers follow its current
 * state.
 */
#include "race/bots/voxel_ground.h"

#include "platform/voxel/voxel_world.h"

namespace AI {

bool VoxelGround::Exists() { return platform::voxel::VoxelWorld::Instance() != nullptr; }

std::optional<float> VoxelGround::WaterLevel() {
  const platform::voxel::VoxelWorld* world = platform::voxel::VoxelWorld::Instance();
  return world ? std::optional<float>(world->waterLevel) : std::nullopt;
}

}  // namespace AI

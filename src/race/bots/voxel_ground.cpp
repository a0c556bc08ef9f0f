#include "race/bots/voxel_ground.h"

namespace AI {

// The game has no voxel world yet: every map is made of ordinary colliders.
bool VoxelGround::Exists() { return false; }
std::optional<float> VoxelGround::WaterLevel() { return std::nullopt; }

}  // namespace AI

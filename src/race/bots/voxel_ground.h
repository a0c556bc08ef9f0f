#pragma once

#include <optional>

namespace AI {

/// What bots need to know of a map's voxel world: whether there is one, and the height of its water,
/// below which a bot is out. A map without one has neither.
struct VoxelGround {
  static bool Exists();
  static std::optional<float> WaterLevel();
};

}  // namespace AI

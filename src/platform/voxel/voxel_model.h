#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"

namespace platform {
class Reader;
}

namespace platform::voxel {

/// Blocks that a world builds at a place, written by hand: boxes of one kind, and plans of layers in which
/// each character names a kind of block and "." or " " leaves the cell as it is.
struct VoxelModel {
  struct Block {
    Vec3i cell;  ///< From the model's origin.
    std::string type;
  };

  std::string name;
  std::vector<Block> blocks;  ///< In the order in which they are built: from the bottom up.

  void Read(const Reader& reader);
};

}  // namespace platform::voxel

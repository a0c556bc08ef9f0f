#pragma once

#include <array>

#include "platform/base/math.h"
#include "platform/scene/ref.h"
#include "platform/voxel/voxel_block.h"

namespace platform {
class SceneObject;
}

namespace platform::voxel {

/// A cube of 8 x 8 x 8 cells of a world, drawn and hit as one mesh that is made again only when one of its
/// cells has changed. Small, because a block that breaks makes its chunk's collision mesh again in that
/// frame.
struct VoxelChunk {
  static constexpr int kSize = 8;
  static constexpr int kCells = kSize * kSize * kSize;

  /// The chunk that holds a cell, as its first cell.
  static Vec3i OriginOf(Vec3i cell);
  static int IndexOf(Vec3i local) { return (local.y * kSize + local.z) * kSize + local.x; }
  Vec3i CellOf(int index) const {
    return origin + Vec3i(index % kSize, index / (kSize * kSize), index / kSize % kSize);
  }

  Vec3i origin{0};
  std::array<Voxel, kCells> voxels{};
  int filled = 0;           ///< Cells that are not empty.
  bool lookDirty = true;    ///< What it draws has changed.
  bool shapeDirty = true;   ///< What stops characters has changed.
  Ref<SceneObject> holder;  ///< Carries its renderer and collider.
};

}  // namespace platform::voxel

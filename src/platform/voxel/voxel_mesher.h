#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/voxel/voxel_chunk.h"

namespace platform::voxel {

/// A cell anywhere in the world; null where there is no chunk.
using VoxelLookup = std::function<const Voxel*(Vec3i cell)>;

/// What a chunk shows: solid and plant-like blocks in slot 0, water in slot 1. Only the faces that border
/// something they can be seen from are drawn, and a damaged block darkens towards `crack` step by step.
std::shared_ptr<const Mesh> BuildChunkLook(const VoxelChunk& chunk, const VoxelLookup& lookup,
                                           std::span<const BlockType> kinds, Color crack);

/// The faces of solid blocks that a character can touch, as three corners for each triangle, in world
/// units, with the faces of a plane merged into as few rectangles as they allow.
std::vector<Vec3> BuildChunkShape(const VoxelChunk& chunk, const VoxelLookup& lookup,
                                  std::span<const BlockType> kinds);

}  // namespace platform::voxel

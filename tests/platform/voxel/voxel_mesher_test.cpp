/*
 * Counts what the mesher makes of small groups of blocks: quads to be drawn and triangles that
 * stop a character. Blocks keeps the chunks in a map and hands the mesher a lookup across all of
 * them, so a face at a chunk's side is judged by the block beyond it. The two counts differ on
 * purpose, because drawn faces stay one per block while the shape merges them within a chunk.
 */
#include "platform/voxel/voxel_mesher.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace platform::voxel {
namespace {

const std::vector<BlockType> kKinds = {{.name = "Stone"},
                                       {.name = "Pond", .renderType = RenderType::Water},
                                       {.name = "Fern", .renderType = RenderType::CutoutCross}};
// Types count from 1 in the order of kKinds, so kStone is kKinds[0]; 9 lies past the end of the
// list.
constexpr std::uint8_t kStone = 1, kPond = 2, kFern = 3, kUnknown = 9;

/// Chunks made as blocks are set, so that neighbours across a chunk's side are found as in a world.
class Blocks {
 public:
  void Set(Vec3i cell, std::uint8_t type) {
    // Chunks are eight blocks wide, so 7 and 8 fall into different ones, and so do -1 and 0. The
    // index within a chunk needs the cell relative to this origin.
    const Vec3i origin = VoxelChunk::OriginOf(cell);
    auto& chunk = chunks_[std::tuple(origin.x, origin.y, origin.z)];
    if (!chunk) {
      chunk = std::make_unique<VoxelChunk>();
      chunk->origin = origin;
    }
    chunk->voxels[VoxelChunk::IndexOf(cell - origin)].type = type;
  }

  /// Quads drawn and triangles that stop characters, over every chunk.
  std::pair<std::size_t, std::size_t> Count() const {
    // Gives null where no chunk was made. The lone stone at (0, 0, 0) has three such neighbours
    // and must still show all six faces.
    const VoxelLookup lookup = [this](Vec3i cell) -> const Voxel* {
      const Vec3i origin = VoxelChunk::OriginOf(cell);
      const auto found = chunks_.find(std::tuple(origin.x, origin.y, origin.z));
      return found == chunks_.end() ? nullptr : &found->second->voxels[VoxelChunk::IndexOf(cell - origin)];
    };
    std::size_t quads = 0, triangles = 0;
    for (const auto& [key, chunk] : chunks_) {
      // A chunk with nothing to draw may give no mesh, and then adds no quads.
      if (const auto look = BuildChunkLook(*chunk, lookup, kKinds, Color{}))
        quads += look->Vertices().size() / 4;
      // The shape is a plain list of corners, three to a triangle, without shared ones.
      triangles += BuildChunkShape(*chunk, lookup, kKinds).size() / 3;
    }
    return {quads, triangles};
  }

 private:
  std::map<std::tuple<int, int, int>, std::unique_ptr<VoxelChunk>> chunks_;
};

struct Case {
  const char* what;
  std::vector<std::pair<Vec3i, std::uint8_t>> blocks;
  std::size_t quads, triangles;
};

TEST(VoxelMesher, DrawsAndStopsAtTheFacesThatCanBeSeen) {
  // Two touching stones lose the two faces between them: 12 - 2 = 10 quads. In one chunk their
  // shape merges into a box of 6 sides, 12 triangles; across a chunk's side each keeps 5 sides, 20
  // triangles. Four in a row draw 4 * 4 + 2 = 18 quads and still stop with 12. Beside a stone the
  // pond loses one face and the stone none, 5 + 6 = 11. A fern adds 4 quads, and neither pond nor
  // fern stops anyone.
  const Case cases[] = {
      {"a lone stone", {{{0, 0, 0}, kStone}}, 6, 12},
      {"two stones side by side in one chunk", {{{1, 1, 1}, kStone}, {{2, 1, 1}, kStone}}, 10, 12},
      {"two stones across a chunk's side", {{{7, 0, 0}, kStone}, {{8, 0, 0}, kStone}}, 10, 20},
      {"two stones across a side below zero", {{{-1, 0, 0}, kStone}, {{0, 0, 0}, kStone}}, 10, 20},
      {"a row of four stones merges its faces",
       {{{0, 0, 0}, kStone}, {{1, 0, 0}, kStone}, {{2, 0, 0}, kStone}, {{3, 0, 0}, kStone}},
       18,
       12},
      {"a pond beside a stone shows the stone, not itself",
       {{{0, 0, 0}, kStone}, {{1, 0, 0}, kPond}},
       11,
       12},
      {"a pond beside a fern shows itself to it", {{{0, 0, 0}, kPond}, {{1, 0, 0}, kFern}}, 6 + 4, 0},
      {"two ponds hide the face between them", {{{0, 0, 0}, kPond}, {{0, 1, 0}, kPond}}, 10, 0},
      {"a stone beside a fern shows all its faces", {{{0, 0, 0}, kStone}, {{0, 1, 0}, kFern}}, 6 + 4, 12},
      {"a block of no known kind is not drawn and hides nothing",
       {{{0, 0, 0}, kStone}, {{0, 1, 0}, kUnknown}},
       6,
       12},
  };
  for (const Case& c : cases) {
    // New for each case, so no block of the case before can hide a face.
    Blocks blocks;
    for (const auto& [cell, type] : c.blocks) blocks.Set(cell, type);
    EXPECT_EQ(blocks.Count(), std::pair(c.quads, c.triangles)) << c.what;
  }
}

}  // namespace
}  // namespace platform::voxel

#include "platform/voxel/voxel_mesher.h"

#include <array>

namespace platform::voxel {
namespace {

struct Face {
  Vec3i toward;
  std::array<Vec3, 4> corners;  ///< Of the unit cube, in an order whose cross product points outwards.
};

constexpr std::array<Face, 6> kFaces{{
    {{0, 1, 0}, {{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}}},
    {{0, -1, 0}, {{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}}},
    {{1, 0, 0}, {{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}}},
    {{-1, 0, 0}, {{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}}},
    {{0, 0, 1}, {{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}}},
    {{0, 0, -1}, {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}},
}};

RenderType KindOf(const Voxel* voxel, std::span<const BlockType> kinds) {
  if (!voxel || voxel->IsEmpty() || voxel->type > kinds.size()) return RenderType::CutoutCross;
  return kinds[voxel->type - 1].renderType;
}

bool IsEmpty(const Voxel* voxel) { return !voxel || voxel->IsEmpty(); }

// Whether the face of a block of kind `own` towards a neighbour can be seen.
bool Shows(RenderType own, const Voxel* neighbour, std::span<const BlockType> kinds) {
  if (IsEmpty(neighbour)) return true;
  const RenderType other = KindOf(neighbour, kinds);
  if (own == RenderType::Water) return other == RenderType::CutoutCross;
  return other != RenderType::Solid;
}

// Neighbouring blocks of one kind differ a little, so that a floor can be counted at a glance.
Color Shade(const BlockType& kind, const Voxel& voxel, Vec3i cell, Color crack) {
  const float checker = ((cell.x + cell.y + cell.z) & 1) != 0 ? 0.93f : 1.0f;
  const unsigned hash = static_cast<unsigned>(cell.x * 73856093 ^ cell.y * 19349663 ^ cell.z * 83492791);
  const float grain = 0.97f + 0.03f * static_cast<float>(hash % 7) / 6.0f;
  Color color = kind.color;
  color.r *= checker * grain;
  color.g *= checker * grain;
  color.b *= checker * grain;
  if (voxel.damage == 0) return color;
  return Lerp(color, crack, 0.25f + 0.5f * static_cast<float>(voxel.damage) / Voxel::kDamageSteps);
}

template <class EachFace>
void ForEachShownFace(const VoxelChunk& chunk, const VoxelLookup& lookup, std::span<const BlockType> kinds,
                      EachFace&& each) {
  for (int index = 0; index < VoxelChunk::kCells; ++index) {
    const Voxel& voxel = chunk.voxels[index];
    if (voxel.IsEmpty() || voxel.type > kinds.size()) continue;
    const Vec3i cell = chunk.CellOf(index);
    const BlockType& kind = kinds[voxel.type - 1];
    if (kind.renderType == RenderType::CutoutCross) {
      each(voxel, kind, cell, nullptr);
      continue;
    }
    for (const Face& face : kFaces) {
      const Vec3i next = cell + face.toward;
      const Vec3i local = next - chunk.origin;
      const bool inside = glm::all(glm::greaterThanEqual(local, Vec3i(0))) &&
                          glm::all(glm::lessThan(local, Vec3i(VoxelChunk::kSize)));
      const Voxel* neighbour = inside ? &chunk.voxels[VoxelChunk::IndexOf(local)] : lookup(next);
      if (Shows(kind.renderType, neighbour, kinds)) each(voxel, kind, cell, &face);
    }
  }
}

}  // namespace

Vec3i VoxelChunk::OriginOf(Vec3i cell) {
  const auto down = [](int value) { return value >= 0 ? value / kSize : (value + 1) / kSize - 1; };
  return Vec3i(down(cell.x), down(cell.y), down(cell.z)) * kSize;
}

std::shared_ptr<const Mesh> BuildChunkLook(const VoxelChunk& chunk, const VoxelLookup& lookup,
                                           std::span<const BlockType> kinds, Color crack) {
  MeshBuilder builder;
  ForEachShownFace(chunk, lookup, kinds,
                   [&](const Voxel& voxel, const BlockType& kind, Vec3i cell, const Face* face) {
                     const Vec3 at(cell);
                     builder.paint.color = Shade(kind, voxel, cell, crack);
                     builder.paint.slot = kind.renderType == RenderType::Water ? 1 : 0;
                     if (face) {
                       const auto& c = face->corners;
                       builder.AddQuad(at + c[0], at + c[1], at + c[2], at + c[3]);
                       return;
                     }
                     // Two crossed pictures, seen from both sides.
                     const Vec3 a = at + Vec3(0.15f, 0, 0.15f), b = at + Vec3(0.85f, 0, 0.85f);
                     const Vec3 c = at + Vec3(0.85f, 0, 0.15f), d = at + Vec3(0.15f, 0, 0.85f);
                     const Vec3 up(0, 0.8f, 0);
                     builder.AddQuad(a, a + up, b + up, b);
                     builder.AddQuad(b, b + up, a + up, a);
                     builder.AddQuad(c, c + up, d + up, d);
                     builder.AddQuad(d, d + up, c + up, c);
                   });
  return builder.Empty() ? nullptr : builder.Build();
}

std::vector<Vec3> BuildChunkShape(const VoxelChunk& chunk, const VoxelLookup& lookup,
                                  std::span<const BlockType> kinds) {
  std::vector<Vec3> corners;
  ForEachShownFace(chunk, lookup, kinds,
                   [&](const Voxel&, const BlockType& kind, Vec3i cell, const Face* face) {
                     if (!face || kind.renderType != RenderType::Solid) return;
                     const Vec3 at(cell);
                     const auto& c = face->corners;
                     for (const int corner : {0, 1, 2, 0, 2, 3}) corners.push_back(at + c[corner]);
                   });
  return corners;
}

}  // namespace platform::voxel

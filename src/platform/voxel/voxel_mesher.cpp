#include "platform/voxel/voxel_mesher.h"

#include <array>
#include <cstdint>
#include <optional>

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

// The cell of a chunk in the slice `slice` across `axis`, at `a` and `b` along the two other axes in turn.
Vec3i InSlice(int axis, int slice, int a, int b) {
  Vec3i local(0);
  local[axis] = slice;
  local[(axis + 1) % 3] = a;
  local[(axis + 2) % 3] = b;
  return local;
}

// What each cell of a chunk holds, and each cell of a rim one deep around it that borders a filled cell,
// worked out once for a build: every block asks after its six neighbours, and those of the rim lie in
// other chunks.
class Neighbourhood {
 public:
  enum class Fill : std::uint8_t { Empty, Solid, Cutout, Water };

  Neighbourhood(const VoxelChunk& chunk, const VoxelLookup& lookup, std::span<const BlockType> kinds) {
    constexpr int n = VoxelChunk::kSize;
    fills_.fill(Fill::Empty);
    for (int index = 0; index < VoxelChunk::kCells; ++index) {
      fills_[At(chunk.CellOf(index) - chunk.origin)] = FillOf(&chunk.voxels[index], kinds);
    }
    for (int axis = 0; axis < 3; ++axis) {
      for (const int side : {0, n - 1}) {
        for (int a = 0; a < n; ++a) {
          for (int b = 0; b < n; ++b) {
            Vec3i local = InSlice(axis, side, a, b);
            if (fills_[At(local)] == Fill::Empty) continue;
            local[axis] += side == 0 ? -1 : 1;
            fills_[At(local)] = FillOf(lookup(chunk.origin + local), kinds);
          }
        }
      }
    }
  }

  /// Of a cell by its place in the chunk, from -1 to the chunk's size.
  static int At(Vec3i local) { return ((local.y + 1) * kSide + local.z + 1) * kSide + local.x + 1; }
  /// From a cell to its neighbour that way.
  static int Step(Vec3i toward) { return At(toward) - At(Vec3i(0)); }
  Fill operator[](int at) const { return fills_[at]; }

 private:
  static constexpr int kSide = VoxelChunk::kSize + 2;

  static Fill FillOf(const Voxel* voxel, std::span<const BlockType> kinds) {
    if (!voxel || voxel->IsEmpty()) return Fill::Empty;
    if (voxel->type > kinds.size()) return Fill::Cutout;  // An unknown kind is drawn as nothing.
    switch (kinds[voxel->type - 1].renderType) {
      case RenderType::Solid:
        return Fill::Solid;
      case RenderType::Water:
        return Fill::Water;
      case RenderType::CutoutCross:
        break;
    }
    return Fill::Cutout;
  }

  std::array<Fill, kSide * kSide * kSide> fills_;
};

using Fill = Neighbourhood::Fill;

// Whether the face of a block of kind `own` towards a neighbour can be seen.
bool Shows(RenderType own, Fill neighbour) {
  if (neighbour == Fill::Empty) return true;
  if (own == RenderType::Water) return neighbour == Fill::Cutout;
  return neighbour != Fill::Solid;
}

// Neighbouring blocks of one kind differ a little, so that a floor can be counted at a glance.
Color Shade(const BlockType& kind, const Voxel& voxel, Vec3i cell, Color crack) {
  const float checker = ((cell.x + cell.y + cell.z) & 1) != 0 ? 0.93f : 1.0f;
  const auto u = [](int v) { return static_cast<unsigned>(v); };  // Wraps, where an int would overflow.
  const unsigned hash = u(cell.x) * 73856093u ^ u(cell.y) * 19349663u ^ u(cell.z) * 83492791u;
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
  const Neighbourhood around(chunk, lookup, kinds);
  for (int index = 0; index < VoxelChunk::kCells; ++index) {
    const Voxel& voxel = chunk.voxels[index];
    if (voxel.IsEmpty() || voxel.type > kinds.size()) continue;
    const Vec3i cell = chunk.CellOf(index);
    const BlockType& kind = kinds[voxel.type - 1];
    if (kind.renderType == RenderType::CutoutCross) {
      each(voxel, kind, cell, nullptr);
      continue;
    }
    const int at = Neighbourhood::At(cell - chunk.origin);
    for (const Face& face : kFaces) {
      if (Shows(kind.renderType, around[at + Neighbourhood::Step(face.toward)]))
        each(voxel, kind, cell, &face);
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
  builder.Reserve(2 *
                  static_cast<std::size_t>(chunk.filled));  // A block of a floor shows its top and a side.
  std::optional<Vec3i> painted;                             // The faces of a block come one after the other.
  ForEachShownFace(chunk, lookup, kinds,
                   [&](const Voxel& voxel, const BlockType& kind, Vec3i cell, const Face* face) {
                     const Vec3 at(cell);
                     if (painted != cell) {
                       painted = cell;
                       builder.paint.color = Shade(kind, voxel, cell, crack);
                       builder.paint.slot = kind.renderType == RenderType::Water ? 1 : 0;
                     }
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

// Faces that look the same way and lie in one plane are merged into rectangles, greedily: a floor of a chunk
// is a few large faces, so that a broken block costs little to rebuild. Coplanar rectangles meet along lines
// in their plane, which a sliding capsule does not feel.
std::vector<Vec3> BuildChunkShape(const VoxelChunk& chunk, const VoxelLookup& lookup,
                                  std::span<const BlockType> kinds) {
  constexpr int n = VoxelChunk::kSize;
  const Neighbourhood around(chunk, lookup, kinds);
  std::array<bool, n * n> shown{};
  std::vector<Vec3> corners;
  for (const Face& face : kFaces) {
    const int axis = face.toward.x != 0 ? 0 : face.toward.y != 0 ? 1 : 2;
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const int sign = face.toward[axis];
    const int toward = Neighbourhood::Step(face.toward);
    for (int slice = 0; slice < n; ++slice) {
      for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
          const int at = Neighbourhood::At(InSlice(axis, slice, a, b));
          shown[a * n + b] = around[at] == Fill::Solid && around[at + toward] != Fill::Solid;
        }
      }
      for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n;) {
          if (!shown[a * n + b]) {
            ++b;
            continue;
          }
          int width = 1;
          while (b + width < n && shown[a * n + b + width]) ++width;
          int height = 1;
          const auto rowFull = [&](int row) {
            for (int k = 0; k < width; ++k) {
              if (!shown[row * n + b + k]) return false;
            }
            return true;
          };
          while (a + height < n && rowFull(a + height)) ++height;
          for (int row = a; row < a + height; ++row) {
            for (int k = 0; k < width; ++k) shown[row * n + b + k] = false;
          }
          Vec3 origin(chunk.origin);
          origin[axis] += static_cast<float>(slice + (sign > 0 ? 1 : 0));
          origin[u] += static_cast<float>(a);
          origin[v] += static_cast<float>(b);
          Vec3 alongU(0), alongV(0);
          alongU[u] = static_cast<float>(height);
          alongV[v] = static_cast<float>(width);
          Vec3 p0 = origin, p1 = origin + alongU, p2 = origin + alongU + alongV, p3 = origin + alongV;
          if (glm::dot(glm::cross(p1 - p0, p2 - p0), Vec3(face.toward)) < 0) std::swap(p1, p3);
          for (const Vec3& corner : {p0, p1, p2, p0, p2, p3}) corners.push_back(corner);
          b += width;
        }
      }
    }
  }
  return corners;
}

}  // namespace platform::voxel

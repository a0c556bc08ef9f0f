/*
 * Lays the flat faces of a mesh out as rectangles of one lightmap chart and gives each vertex its
 * place there, in texels. Faces are found by joining the corners of triangles, measured in world
 * space, and packed in rows; only then can the vertices be placed. There is no chart for a mesh
 * without triangles, a matrix that flattens space, or a face that is not flat.
 */
#include "platform/render/lightmap_chart.h"

#include <algorithm>
#include <numeric>

#include "platform/render/digest.h"

namespace platform {
namespace {

constexpr float kFlatness = 0.999f;  // The least cosine between two triangles of one face.

// Sets of vertices that triangles connect, as a forest: a vertex that is its own parent stands for
// its set. Root shortens the path it walks, which keeps later lookups quick.
struct Corners {
  explicit Corners(std::size_t count) : parent(count) { std::iota(parent.begin(), parent.end(), 0); }
  std::uint32_t Root(std::uint32_t at) {
    while (parent[at] != at) at = parent[at] = parent[parent[at]];
    return at;
  }
  void Join(std::uint32_t a, std::uint32_t b) { parent[Root(a)] = Root(b); }
  std::vector<std::uint32_t> parent;
};

/// The face's own axes, with the first level as on the grid.
std::pair<Vec3, Vec3> AxesOf(Vec3 normal) {
  // For a normal that points almost straight up or down, the level axis below would come from a
  // vector of nearly no length.
  if (std::abs(normal.y) > kFlatness) return {{1, 0, 0}, {0, 0, 1}};
  const Vec3 level = Normalized(Vec3(normal.z, 0, -normal.x));
  return {level, glm::cross(normal, level)};
}

/// Puts the rectangles in rows, tallest first, in a chart about as wide as it is high.
Vec2i Pack(std::vector<LightmapChart::Face>& faces) {
  int area = 0, widest = 0;
  for (const LightmapChart::Face& face : faces) {
    area += face.size.x * face.size.y;
    widest = std::max(widest, face.size.x);
  }
  // Faces of 10000 texels in all give a width of 115. It is never less than the widest face, so
  // each face fits into an empty row.
  const int width = std::max(widest, int(std::ceil(std::sqrt(float(area)) * 1.15f)));
  std::vector<std::size_t> order(faces.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](auto a, auto b) { return faces[a].size.y > faces[b].size.y; });
  Vec2i at{0, 0}, used{0, 0};
  int rowHeight = 0;
  for (const std::size_t index : order) {
    LightmapChart::Face& face = faces[index];
    // Starts the next row beneath the current one and resets the height for it.
    if (at.x + face.size.x > width) at = {0, at.y + std::exchange(rowHeight, 0)};
    face.origin = at;
    at.x += face.size.x;
    rowHeight = std::max(rowHeight, face.size.y);
    // `at` has already moved past the face, so adding the row's height gives the far corner of
    // what is used.
    used = glm::max(used, at + Vec2i(0, rowHeight));
  }
  return used;
}

}  // namespace

std::optional<LightmapChart> LightmapChart::Of(const Mesh& mesh, const Mat4& toWorld) {
  const std::vector<MeshVertex>& vertices = mesh.Vertices();
  const std::vector<std::uint32_t>& indices = mesh.Indices();
  const glm::mat3 linear(toWorld);
  if (glm::determinant(linear) == 0 || indices.empty()) return std::nullopt;
  // The inverse transpose keeps normals perpendicular to their faces when the scale is uneven.
  const glm::mat3 turnNormal = glm::transpose(glm::inverse(linear));

  Corners corners(vertices.size());
  // Triangles join by shared indices, not by equal positions, so sides of a box with vertices of
  // their own become separate faces.
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    corners.Join(indices[i], indices[i + 1]);
    corners.Join(indices[i], indices[i + 2]);
  }
  std::vector<int> faceOfRoot(vertices.size(), -1), faceOf(vertices.size());
  std::vector<std::vector<std::uint32_t>> members;
  for (std::uint32_t i = 0; i < vertices.size(); ++i) {
    int& face = faceOfRoot[corners.Root(i)];
    if (face < 0) {
      face = int(members.size());
      members.emplace_back();
    }
    faceOf[i] = face;
    members[face].push_back(i);
  }

  LightmapChart chart;
  chart.places.resize(vertices.size());
  std::vector<std::pair<Vec2, Vec2>> planeSpans;  // Per face: the least coordinates, and texels per unit.
  for (const std::vector<std::uint32_t>& face : members) {
    const Vec3 normal = Normalized(turnNormal * vertices[face[0]].normal);
    const auto [u, v] = AxesOf(normal);
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    float depth = 0;
    for (const std::uint32_t i : face) {
      // A cosine of 0.999 allows about 2.6 degrees from the face's first vertex.
      if (glm::dot(Normalized(turnNormal * vertices[i].normal), normal) < kFlatness) return std::nullopt;
      const Vec3 world = toWorld * Vec4(vertices[i].position, 1);
      const Vec2 place(glm::dot(world, u), glm::dot(world, v));
      low = glm::min(low, place);
      high = glm::max(high, place);
      depth = glm::dot(world, normal);
    }
    const Vec2 extent = glm::max(high - low, 1e-4f);
    const float density = std::min(kTexelsPerUnit, float(kLongestFace) / std::max(extent.x, extent.y));
    const Vec2i texels = glm::max(Vec2i(glm::ceil(extent * density)), 1);
    // Rounding up to whole texels changes the density a little: 4.1 units at 2.5 texels each are
    // 10.25, hence 11 texels and a scale of 11 / 4.1, about 2.68. The face then fills its texels
    // exactly.
    const Vec2 scale = Vec2(texels) / extent;
    const Vec3 across = u / scale.x, down = v / scale.y;
    // The world position of the rectangle's outer corner, border included; `across` and `down` are
    // the steps in the world from one texel to the next.
    const Vec3 corner = normal * depth + u * low.x + v * low.y - float(kBorder) * (across + down);
    chart.faces.push_back({{}, texels + 2 * kBorder, corner, across, down, normal});
    planeSpans.emplace_back(low, scale);
  }
  chart.size = Pack(chart.faces);

  // A second pass, because Pack has only now settled the origins. A vertex at the face's least
  // coordinates lands just inside the border.
  for (std::uint32_t i = 0; i < vertices.size(); ++i) {
    const Face& face = chart.faces[faceOf[i]];
    const auto [low, scale] = planeSpans[faceOf[i]];
    const auto [u, v] = AxesOf(face.normal);
    const Vec3 world = toWorld * Vec4(vertices[i].position, 1);
    chart.places[i] =
        Vec2(face.origin + kBorder) + (Vec2(glm::dot(world, u), glm::dot(world, v)) - low) * scale;
  }
  return chart;
}

std::uint64_t LightmapKey(const Mesh& mesh, const Mat4& toWorld) {
  Digest digest;
  digest.Add(mesh.Fingerprint());
  // Rounding to thousandths lets tiny float differences pass: 1.0004 and 1.0 both count as 1000,
  // while 1.01 gives 1010 and so different input to the digest.
  for (int column = 0; column < 4; ++column) digest.Add(Vec3i(glm::round(Vec3(toWorld[column]) * 1000.0f)));
  return digest.Result();
}

}  // namespace platform

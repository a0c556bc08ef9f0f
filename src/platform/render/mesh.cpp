/*
 * Turns quads and primitive shapes into indexed triangles, and gives each finished mesh its bounds
 * and a fingerprint of its vertices and indices. Both ways of adding append to the same two arrays
 * with the paint of that moment, so they can be mixed freely. Build moves the arrays into a
 * shared, constant mesh.
 */
#include "platform/render/mesh.h"

#include <unordered_map>
#include <utility>

#include "platform/render/digest.h"

namespace platform {
namespace {

// About 53 degrees between face normals: a box's edges, with a cosine of 0, stay sharp.
constexpr float kSmoothestCrease = 0.6f;  // The cosine of the sharpest edge that smoothing hides.

/// Equal for vectors that differ only by rounding.
Vec3i Quantized(Vec3 vector) { return Vec3i(glm::round(vector * 4096.0f)); }

// Takes three corners per triangle and returns one normal per corner. Smoothing sums the normals
// of the faces that meet at a place, leaving out those beyond the crease.
std::vector<Vec3> CornerNormals(const std::vector<Vec3>& corners, bool smooth) {
  std::vector<Vec3> flat;
  for (std::size_t i = 0; i < corners.size(); i += 3) {
    flat.insert(flat.end(), 3,
                glm::normalize(glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i])));
  }
  if (!smooth) return flat;

  std::unordered_map<std::uint64_t, std::vector<std::size_t>> meeting;
  const auto place = [&](std::size_t i) { return Digest().Add(Quantized(corners[i])).Result(); };
  for (std::size_t i = 0; i < corners.size(); ++i) meeting[place(i)].push_back(i);

  std::vector<Vec3> normals(corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    for (const std::size_t other : meeting[place(i)]) {
      if (glm::dot(flat[i], flat[other]) < kSmoothestCrease) continue;
      const auto edge = [&](std::size_t step) {
        // The triangle's other two corners, wrapping around: for corner 7, steps 1 and 2 give 8
        // and 6.
        return corners[other / 3 * 3 + (other + step) % 3] - corners[other];
      };
      // Weighting by angle keeps a flat face's pull the same however many triangles it is cut
      // into.
      normals[i] += flat[other] * AngleBetween(edge(1), edge(2));
    }
    normals[i] = Normalized(normals[i]);
  }
  return normals;
}

}  // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
  if (!vertices_.empty()) bounds_ = {vertices_[0].position, vertices_[0].position};
  Digest digest;
  for (const MeshVertex& vertex : vertices_) {
    bounds_ = bounds_.Joined({vertex.position, vertex.position});
    digest.Add(vertex);
  }
  for (const std::uint32_t index : indices_) digest.Add(index);
  fingerprint_ = digest.Result();
}

void MeshBuilder::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  const Vec3 normal = Normalized(glm::cross(b - a, c - a));
  for (const Vec3& corner : {a, b, c, d}) vertices_.push_back({corner, normal, paint.color, paint.slot});
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void MeshBuilder::Reserve(std::size_t quads) {
  vertices_.reserve(vertices_.size() + 4 * quads);
  indices_.reserve(indices_.size() + 6 * quads);
}

void MeshBuilder::AddShape(const Shape& shape, const Mat4& placement) {
  std::vector<Vec3> corners = Triangulate(shape);
  for (Vec3& corner : corners) corner = placement * Vec4(corner, 1);
  // A mirroring placement reverses the winding, so two corners trade places before the normals are
  // taken from it.
  if (glm::determinant(glm::mat3(placement)) < 0) {
    for (std::size_t i = 0; i < corners.size(); i += 3) std::swap(corners[i], corners[i + 1]);
  }
  const std::vector<Vec3> normals = CornerNormals(corners, paint.smooth);

  std::unordered_map<std::uint64_t, std::uint32_t> shared;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The normal is part of the key, so corners along a sharp edge keep separate vertices. The map
    // lasts for one call, so shapes with different paint share none.
    const std::uint64_t key = Digest().Add(Quantized(corners[i])).Add(Quantized(normals[i])).Result();
    const auto [entry, isNew] = shared.try_emplace(key, vertices_.size());
    if (isNew) vertices_.push_back({corners[i], normals[i], paint.color, paint.slot});
    indices_.push_back(entry->second);
  }
}

std::shared_ptr<const Mesh> MeshBuilder::Build() {
  return std::make_shared<const Mesh>(std::exchange(vertices_, {}), std::exchange(indices_, {}));
}

}  // namespace platform

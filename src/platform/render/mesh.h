#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/shape.h"

namespace platform {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Color color;   ///< Multiplies the material's.
  int slot = 0;  ///< Which of the renderer's materials it takes; the same for a whole triangle.
};

/// Triangles to draw. It never changes, so any number of renderers can share it.
class Mesh {
 public:
  Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

  const std::vector<MeshVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  const Bounds& LocalBounds() const { return bounds_; }
  std::uint64_t Fingerprint() const { return fingerprint_; }

 private:
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  Bounds bounds_;
  std::uint64_t fingerprint_ = 0;
};

/// Puts a mesh together from faces and primitives.
class MeshBuilder {
 public:
  /// How the faces added next are painted.
  struct Paint {
    Color color;
    int slot = 0;
    bool smooth = false;  ///< Shades a primitive as if it had no facets.
  };

  /// A flat face, seen from the side that cross(b - a, c - a) points to.
  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  void AddShape(const Shape& shape, const Mat4& placement = Mat4());
  void Reserve(std::size_t quads);  ///< Room for that many quads, so that adding them moves nothing.

  bool Empty() const { return indices_.empty(); }
  std::shared_ptr<const Mesh> Build();  ///< Leaves the builder empty.

  Paint paint;

 private:
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace platform

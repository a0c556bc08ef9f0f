#pragma once

#include <vector>

#include "platform/base/math.h"

namespace bake {

/// Answers whether a ray is blocked by any of a fixed set of triangles, with a tree of boxes around them.
class RayCaster {
 public:
  explicit RayCaster(std::vector<platform::Vec3> corners);  ///< Three a triangle.

  /// Whether something lies within `reach` of `from` along the unit `direction`.
  bool Blocked(platform::Vec3 from, platform::Vec3 direction, float reach) const;

 private:
  struct Triangle {
    platform::Vec3 a, ab, ac;
  };
  struct Node {
    platform::Bounds bounds;
    int first = 0;   ///< A leaf's first triangle, or an inner node's first child.
    int count = 0;   ///< Triangles of a leaf; 0 for an inner node.
    int second = 0;  ///< An inner node's other child.
  };

  int Build(int first, int count, std::vector<platform::Vec3>& centres);

  std::vector<Triangle> triangles_;
  std::vector<Node> nodes_;
};

}  // namespace bake

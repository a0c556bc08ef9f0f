/*
 * Tells whether any triangle stands in a ray's way within a given reach. The constructor turns the
 * corners into triangles and sorts them into a tree of boxes, which Build halves until few
 * triangles are left. Blocked then walks the tree with a stack of its own and changes no member,
 * so threads can call it at the same time.
 */
#include "ray_caster.h"

#include <algorithm>
#include <numeric>

namespace bake {
namespace {

using platform::Bounds;
using platform::Vec3;

constexpr int kLeafSize = 4;

// Finds where the ray enters and leaves the box on each axis. Starting at 0 and ending at `reach`
// rules out boxes behind the ray or too far along it.
bool Crosses(const Bounds& bounds, Vec3 from, Vec3 inverse, float reach) {
  const Vec3 low = (bounds.min - from) * inverse, high = (bounds.max - from) * inverse;
  const Vec3 near = glm::min(low, high), far = glm::max(low, high);
  const float enter = std::max({near.x, near.y, near.z, 0.0f});
  const float leave = std::min({far.x, far.y, far.z, reach});
  return enter <= leave;
}

}  // namespace

RayCaster::RayCaster(std::vector<Vec3> corners) {
  std::vector<Vec3> centres;
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    triangles_.push_back({corners[i], corners[i + 1] - corners[i], corners[i + 2] - corners[i]});
    centres.push_back((corners[i] + corners[i + 1] + corners[i + 2]) / 3.0f);
  }
  nodes_.reserve(2 * triangles_.size() / kLeafSize + 2);
  // Without triangles there are no nodes, and Blocked answers false at once.
  if (!triangles_.empty()) Build(0, int(triangles_.size()), centres);
}

int RayCaster::Build(int first, int count, std::vector<Vec3>& centres) {
  // Kept as an index, because the nested calls grow nodes_ and could leave a reference dangling.
  const int index = int(nodes_.size());
  nodes_.emplace_back();
  Bounds bounds{triangles_[first].a, triangles_[first].a};
  for (int i = first; i < first + count; ++i) {
    const Triangle& t = triangles_[i];
    for (const Vec3& corner : {t.a, t.a + t.ab, t.a + t.ac}) bounds = bounds.Joined({corner, corner});
  }
  nodes_[index].bounds = bounds;
  if (count <= kLeafSize) {
    nodes_[index].first = first;
    nodes_[index].count = count;
    return index;
  }
  const Vec3 size = bounds.Size();
  const int axis = size.x > size.y ? (size.x > size.z ? 0 : 2) : (size.y > size.z ? 1 : 2);
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), first);
  const int half = count / 2;
  // Splits by count, not by position: 5 triangles become 2 and 3. Neither half is empty, so this
  // ends even when all centres coincide.
  std::nth_element(order.begin(), order.begin() + half, order.end(),
                   [&](int a, int b) { return centres[a][axis] < centres[b][axis]; });
  std::vector<Triangle> triangles;
  std::vector<Vec3> moved;
  for (const int i : order) {
    triangles.push_back(triangles_[i]);
    moved.push_back(centres[i]);
  }
  std::copy(triangles.begin(), triangles.end(), triangles_.begin() + first);
  // The centres move along with their triangles, since the nested calls look both up by the same
  // index.
  std::copy(moved.begin(), moved.end(), centres.begin() + first);
  const int left = Build(first, half, centres);
  const int right = Build(first + half, count - half, centres);
  nodes_[index].first = left;
  nodes_[index].second = right;
  return index;
}

bool RayCaster::Blocked(Vec3 from, Vec3 direction, float reach) const {
  if (nodes_.empty()) return false;
  // A component of 0 becomes 1e9 here, which avoids a division by zero.
  const Vec3 inverse = 1.0f / glm::max(glm::abs(direction), 1e-9f) * glm::sign(direction + 1e-12f);
  // Each level leaves at most one more entry on the stack, and halving an int's range gives some
  // thirty levels, so 64 suffice.
  int stack[64];
  int depth = 0;
  stack[depth++] = 0;
  while (depth > 0) {
    const Node& node = nodes_[stack[--depth]];
    if (!Crosses(node.bounds, from, inverse, reach)) continue;
    if (node.count == 0) {
      stack[depth++] = node.first;
      stack[depth++] = node.second;
    }
    for (int i = node.first; node.count > 0 && i < node.first + node.count; ++i) {
      const Triangle& t = triangles_[i];
      const Vec3 p = glm::cross(direction, t.ac);
      const float det = glm::dot(t.ab, p);
      // The ray runs along the triangle's plane. The sign of `det` does not matter, so both sides
      // of a triangle block.
      if (std::abs(det) < 1e-12f) continue;
      const float inv = 1 / det;
      const Vec3 s = from - t.a;
      const float u = glm::dot(s, p) * inv;
      if (u < 0 || u > 1) continue;
      const Vec3 q = glm::cross(s, t.ab);
      const float v = glm::dot(direction, q) * inv;
      if (v < 0 || u + v > 1) continue;
      const float distance = glm::dot(t.ac, q) * inv;
      // Any hit will do, not just the nearest. `distance` counts in lengths of `direction`, so
      // `reach` is a true distance only for a direction of length 1.
      if (distance > 1e-4f && distance < reach) return true;
    }
  }
  return false;
}

}  // namespace bake

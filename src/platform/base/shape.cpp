/*
 * Turns a Shape into triangles that face outwards. Triangulate picks a builder by kind, and the
 * builder adds flat faces to a ConvexSolid without caring about winding or faces that collapse.
 * Triangles then tapers the corners, drops what has no area and settles the winding. It runs once,
 * after the last face, because it changes the corners in place and needs their mean.
 */
#include "platform/base/shape.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// Gathers the faces of a convex solid in any winding, and turns them outwards.
class ConvexSolid {
 public:
  // Cuts the face into a fan round its first corner: four corners give 0 1 2 and 0 2 3. The
  // corners must run in order round the edge, and there must be at least three.
  void AddFace(std::initializer_list<Vec3> face) {
    for (const Vec3* corner = face.begin() + 2; corner != face.end(); ++corner) {
      corners_.insert(corners_.end(), {*face.begin(), corner[-1], corner[0]});
    }
  }

  std::vector<Vec3> Triangles(const Shape& shape) {
    Vec3 inside;
    for (Vec3& corner : corners_) {
      // Runs from 0 at the bottom to 1 at the top: with a height of 2, y = -1 gives 0 and y = 1
      // gives 1. A flat shape stays at 0 and so is not tapered.
      const float height = shape.size.y > 0 ? corner.y / shape.size.y + 0.5f : 0;
      const Vec2 scale = Lerp(Vec2(1), shape.taper, height);
      corner *= Vec3(scale.x, 1, scale.y);
      inside += corner / static_cast<float>(corners_.size());
    }
    std::vector<Vec3> triangles;
    for (std::size_t i = 0; i < corners_.size(); i += 3) {
      const Vec3 a = corners_[i], b = corners_[i + 1], c = corners_[i + 2];
      const Vec3 normal = glm::cross(b - a, c - a);
      // A bevel of zero, the pole of a sphere and the tip of a cone all yield such triangles, so
      // the builders need no special cases.
      if (glm::length(normal) < 1e-10f) continue;
      // The mean of the corners lies inside a convex solid, so a normal that points towards it
      // means b and c must change places.
      const bool outwards = glm::dot(normal, a - inside) >= 0;
      triangles.insert(triangles.end(), {a, outwards ? b : c, outwards ? c : b});
    }
    return triangles;
  }

 private:
  std::vector<Vec3> corners_;
};

void AddBevelledBox(ConvexSolid& solid, Vec3 half, float bevel) {
  bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
  // Each corner of the box splits into three points, one on the face across each axis.
  const auto point = [&](Vec3 corner, int axis) {
    // With half sizes of 1 and a bevel of 0.2, corner (1, 1, 1) becomes (1, 0.8, 0.8) for axis 0.
    Vec3 reach = half - bevel;
    reach[axis] = half[axis];
    return corner * reach;
  };
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const auto at = [&](float along, float acrossU, float acrossV, int face) {
      Vec3 corner;
      corner[axis] = along;
      corner[u] = acrossU;
      corner[v] = acrossV;
      return point(corner, face);
    };
    for (const float s : {-1.0f, 1.0f}) {
      solid.AddFace({at(s, -1, -1, axis), at(s, 1, -1, axis), at(s, 1, 1, axis), at(s, -1, 1, axis)});
      // Each strip bevels one edge parallel to the axis, joining the face across u to the face
      // across v. Over the three axes that makes twelve.
      for (const float t : {-1.0f, 1.0f}) {
        solid.AddFace({at(-1, s, t, u), at(1, s, t, u), at(1, s, t, v), at(-1, s, t, v)});
      }
    }
  }
  for (int bits = 0; bits < 8; ++bits) {
    // The low three bits choose the signs of x, y and z: 5 is (1, -1, 1).
    const Vec3 corner(bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1);
    solid.AddFace({point(corner, 0), point(corner, 1), point(corner, 2)});
  }
}

/// A rectangular base under a ridge from `start` to `end`; `base` runs round from the corner below `start`.
void AddRidge(ConvexSolid& solid, const Vec3 (&base)[4], Vec3 start, Vec3 end) {
  solid.AddFace({base[0], base[1], base[2], base[3]});
  solid.AddFace({base[0], base[1], start});
  solid.AddFace({base[2], base[3], end});
  solid.AddFace({base[1], base[2], end, start});
  solid.AddFace({base[3], base[0], start, end});
}

/// The outline of a round shape from bottom to top: x is the share of the full radius, y the height.
std::vector<Vec2> RoundOutline(const Shape& shape, int segments) {
  const Vec3 half = shape.size * 0.5f;
  // The lower limit keeps the division by the radius below finite for a shape without width.
  const float radius = std::max(std::min(half.x, half.z), 1e-6f);
  if (shape.kind == ShapeKind::cone) return {{0, -half.y}, {1, -half.y}, {0, half.y}};
  if (shape.kind == ShapeKind::cylinder) {
    const float bevel = std::clamp(shape.bevel, 0.0f, std::min(radius, half.y));
    const float rim = 1 - bevel / radius;
    return {{0, -half.y},        {rim, -half.y}, {1, bevel - half.y},
            {1, half.y - bevel}, {rim, half.y},  {0, half.y}};
  }
  // A sphere's caps meet at mid-height. A capsule of size (1, 3, 1) has caps 0.5 high, which
  // leaves a straight side from -1 to 1.
  const float cap = shape.kind == ShapeKind::sphere ? half.y : std::min(radius, half.y);
  const int rings = std::max(2, segments / 4);
  std::vector<Vec2> outline;
  for (int ring = 0; ring <= rings; ++ring) {
    const float angle = glm::radians(90.0f * static_cast<float>(ring) / static_cast<float>(rings));
    // The last ring skips the cosine, whose rounding noise would keep a sphere's two middle rings
    // from coinciding.
    outline.emplace_back(std::sin(angle), cap - half.y - (ring == rings ? 0 : cap * std::cos(angle)));
  }
  for (int ring = rings; ring >= 0; --ring) outline.push_back(outline[ring] * Vec2(1, -1));
  return outline;
}

void AddRound(ConvexSolid& solid, const Shape& shape) {
  const int segments = std::clamp(shape.segments, 3, 64);
  const std::vector<Vec2> outline = RoundOutline(shape, segments);
  const auto at = [&](std::size_t ring, int segment) {
    // The remainder makes the last segment end on the very corners where the first began; the sine
    // of a full turn is not exactly 0 in floats.
    const float angle =
        glm::radians(360.0f * static_cast<float>(segment % segments) / static_cast<float>(segments));
    const Vec3 reach = shape.size * 0.5f * outline[ring].x;
    return Vec3(reach.x * std::sin(angle), outline[ring].y, reach.z * std::cos(angle));
  };
  for (std::size_t ring = 0; ring + 1 < outline.size(); ++ring) {
    for (int i = 0; i < segments; ++i) {
      solid.AddFace({at(ring, i), at(ring, i + 1), at(ring + 1, i + 1), at(ring + 1, i)});
    }
  }
}

}  // namespace

Bounds Shape::LocalBounds() const {
  // The bottom keeps its full size whatever the taper, so only a taper above 1 widens the box.
  const Vec3 half = glm::abs(size) * 0.5f * glm::max(Vec3(taper.x, 1, taper.y), Vec3(1));
  return {-half, half};
}

std::vector<Vec3> Triangulate(const Shape& shape) {
  Shape upright = shape;
  upright.size = glm::abs(shape.size);
  const Vec3 h = upright.size * 0.5f;
  const Vec3 nearLeft = -h, nearRight(h.x, -h.y, -h.z), farRight(h.x, -h.y, h.z), farLeft(-h.x, -h.y, h.z);
  ConvexSolid solid;
  switch (shape.kind) {
    case ShapeKind::box:
      AddBevelledBox(solid, h, shape.bevel);
      break;
    case ShapeKind::wedge:
      // The ridge stands right above the far edge, so the face through base[3] and base[0] is an
      // upright wall and the one through base[1] and base[2] is the ramp.
      AddRidge(solid, {farLeft, nearLeft, nearRight, farRight}, {-h.x, h.y, h.z}, h);
      break;
    case ShapeKind::prism:
      AddRidge(solid, {nearLeft, nearRight, farRight, farLeft}, {0, h.y, -h.z}, {0, h.y, h.z});
      break;
    default:
      AddRound(solid, upright);
  }
  return solid.Triangles(upright);
}

}  // namespace platform

/*
 * Checks triangulated shapes by the volume that their triangles enclose, which also reveals wrong
 * winding.
 */
#include "platform/base/shape.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Shape, TrianglesEncloseTheVolumeOfEachKindFacingOutwards) {
  const struct {
    Shape shape;
    float volume;
  } cases[] = {
      {{ShapeKind::box, {2, 3, 4}}, 24},
      {{.size = {2, 2, 2}, .bevel = 0.1f}, 7.885f},
      {{.size = {2, 3, 2}, .taper = {0, 0}}, 4},
      {{ShapeKind::wedge, {2, 3, 4}}, 12},
      {{ShapeKind::prism, {2, 3, 4}}, 12},
      {{.kind = ShapeKind::cylinder, .size = {2, 3, 2}, .segments = 64}, 9.425f},
      {{.kind = ShapeKind::cone, .size = {2, 3, 2}, .segments = 64}, 3.142f},
      {{.kind = ShapeKind::sphere, .size = {2, 2, 2}, .segments = 64}, 4.189f},
      {{.kind = ShapeKind::capsule, .size = {2, 4, 2}, .segments = 64}, 10.472f},
  };
  for (const auto& [shape, expected] : cases) {
    const std::vector<Vec3> corners = Triangulate(shape);
    float volume = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
      // Each triangle forms a tetrahedron with the origin, of signed volume a · (b × c) / 6.
      // Triangles facing inwards subtract, so one flipped face spoils the sum.
      volume += glm::dot(corners[i], glm::cross(corners[i + 1], corners[i + 2])) / 6;
    }
    EXPECT_NEAR(volume, expected, 0.04f) << static_cast<int>(shape.kind);
  }
  // The default shape has 12 triangles of three corners each, two for each side of a box.
  EXPECT_EQ(Triangulate({}).size(), 36u);
}

}  // namespace
}  // namespace platform

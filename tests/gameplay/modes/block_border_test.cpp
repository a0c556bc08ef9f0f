/*
 * Checks the plane geometry behind the block floors: the shrunk bounds of a block, whether points,
 * boxes and circles lie over it, and how lines, rays and segments meet. It also pins down rounding
 * and angle helpers at values where floating point is delicate. The functions are called directly,
 * without a scene or a running app.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "gameplay/modes/math_pro.h"

namespace Calculations {
namespace {

using platform::Vec3;

/// A block of 2 x 1 x 2 at the origin, not turned.
BorderInfo Block() {
  BorderInfo border;
  border.originalSize = border.size = {2, 1, 2};
  return border;
}

TEST(BlockBorder, TheCornersShrinkSoThatASeamBelongsToNeitherBlock) {
  BorderInfo border = Block();
  // Each side moves in by 0.1: half the height is 0.5 and gives 0.4, half the width is 1 and gives
  // 0.9.
  EXPECT_FLOAT_EQ(border.Top(), 0.4f);
  EXPECT_FLOAT_EQ(border.Bottom(), -0.4f);
  EXPECT_FLOAT_EQ(border.Left(), -0.9f);
  EXPECT_FLOAT_EQ(border.Right(), 0.9f);
  EXPECT_FLOAT_EQ(border.Back(), -0.9f);
  EXPECT_FLOAT_EQ(border.Front(), 0.9f);
}

TEST(BlockBorder, TheFootprintHoldsItsEdgesAndOnlyPointsOfTheGroundPlane) {
  struct Case {
    Vec3 point;
    bool inside;
  };
  // The bounds themselves count as inside. A point at y 1 is refused although its x and z fit,
  // because the test expects points already projected to y 0.
  for (const Case& test : {Case{{0.9f, 0, 0}, true},
                           {{0.5f, 0, -0.3f}, true},
                           {{0.9f, 0, 0.9f}, true},
                           {{0.95f, 0, 0}, false},
                           {{0.5f, 1, 0}, false},
                           {{-3, 0, 0}, false}}) {
    BorderInfo border = Block();
    EXPECT_EQ(MathPro::PointInBorder(test.point, border), test.inside)
        << test.point.x << " " << test.point.y << " " << test.point.z;
  }
}

TEST(BlockBorder, ABoxCountsWhenACornerIsOver) {
  BorderInfo border = Block();
  // The last argument is a half size: 1.2 - 0.4 = 0.8 lies within the bound of 0.9. With 0 the box
  // is just the point at 1.2, and a circle of radius 0.2 reaches only 1.0.
  EXPECT_TRUE(MathPro::BoxInBorder({1.2f, 0, 0}, border, 0.4f));
  EXPECT_FALSE(MathPro::BoxInBorder({1.2f, 0, 0}, border, 0));
  EXPECT_TRUE(MathPro::CircleInBorder({1.2f, 0, 0}, border, 0.4f));
  EXPECT_FALSE(MathPro::CircleInBorder({1.2f, 0, 0}, border, 0.2f));
}

TEST(BlockBorder, TheCentreMovesAndScalesTheBox) {
  BorderInfo border;
  border.originalSize = {4, 1, 2};
  border.size = {2, 1, 2};
  border.center = platform::Compose({10, 3, 5}, {}, {2, 1, 1});
  // Half of 2 less 0.1 is 0.9; the x scale of 2 makes it 1.8, and the centre at 10 gives 11.8.
  EXPECT_FLOAT_EQ(border.Right(), 11.8f) << "the shrinking is scaled too";
  EXPECT_FLOAT_EQ(border.Top(), 3.4f);
  // The point stays at y 0 even though the block's centre is at y 3.
  EXPECT_TRUE(MathPro::PointInBorder({11.7f, 0, 5}, border));
  EXPECT_FALSE(MathPro::PointInBorder({11.85f, 0, 5}, border));
}

TEST(BlockBorder, Lines) {
  Line first(0, 0, 0, 1, 0, 0);
  Line parallel(0, 0, 1, 1, 0, 1);
  // Starts at 5 so that the check below can see that a failed search overwrites the result with
  // zero.
  Vec3 intersection{5};
  EXPECT_FALSE(first.TryFindIntersection(intersection, parallel));
  EXPECT_EQ(intersection, Vec3(0));

  Line segment({0, 0, 0}, {2, 0, 0}, LineType::segment);
  EXPECT_TRUE(first.PointIsInSegment(segment.begin, segment));
  EXPECT_TRUE(first.PointIsInSegment({1, 0, 0}, segment));
  EXPECT_FALSE(first.PointIsInSegment({3, 0, 0}, segment));

  Line ray({0, 0, 1}, {0, 0, 2}, LineType::ray);
  EXPECT_FALSE(segment.TryFindIntersection(intersection, ray)) << "the ray starts beyond the segment";
  Line backwards({0, 0, 1}, {0, 0, 0}, LineType::ray);
  // The same start with the direction reversed does reach the segment, and a hit on its very end
  // counts.
  EXPECT_TRUE(segment.TryFindIntersection(intersection, backwards));
  EXPECT_EQ(intersection, Vec3(0));
}

TEST(BlockBorder, RoundingAndAngles) {
  // Ties go to the even digit: 12.5 to 12, 37.5 to 38 and -12.5 to -12, in hundredths.
  EXPECT_EQ(Fix(Vec3(0.125f, 0.375f, -0.125f), 2), Vec3(0.12f, 0.38f, -0.12f));
  // The cosine of equal vectors can round to just above 1, where an arc cosine gives NaN; that
  // would fail this check.
  EXPECT_NEAR(MathPro::AngleBetweenVectors(Vec3(1, 2, 3), Vec3(1, 2, 3)), 0, 1e-6);
  EXPECT_FLOAT_EQ(MathPro::AngleBetweenVectors(Vec3(1, 0, 0), Vec3(0, 1, 0)), std::numbers::pi_v<float> / 2);
  // The first target lies about 26.6 degrees off the forward axis, the second about 63.4.
  EXPECT_TRUE(MathPro::PointIsInVisibiltyAngle(Vec3(0), platform::kForward, Vec3(1, 0, 2), 60));
  EXPECT_FALSE(MathPro::PointIsInVisibiltyAngle(Vec3(0), platform::kForward, Vec3(2, 0, 1), 60));
}

}  // namespace
}  // namespace Calculations

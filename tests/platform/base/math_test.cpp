/*
 * Fixes the sign conventions of rotations and checks conversions to and from Euler angles.
 */
#include "platform/base/math.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Math, YawTurnsRightAndPitchLooksDown) {
  EXPECT_NEAR((FromEuler({0, 90, 0}) * kForward).x, 1, 1e-6);
  EXPECT_NEAR((FromEuler({90, 0, 0}) * kForward).y, -1, 1e-6);
}

TEST(Math, AnglesSurviveTheRoundTrip) {
  // A pitch of 90 is the degenerate case, where yaw and roll turn about the same axis.
  for (const Vec3& angles : {Vec3(0, 270, 0), Vec3(350, 10, 0), Vec3(30, 200, 45), Vec3(90, 40, 0)}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << angles.x << " " << angles.y;
  }
  EXPECT_LT(glm::distance(LookRotation({0, -2, 0}) * kForward, -kUp), 1e-6);
}

}  // namespace
}  // namespace platform

/*
 * Moves a capsule among loose shapes at 60 steps a second and checks where it gets to, what it
 * touches and whether it stands. Step gathers the shapes near the move, calls MoveCapsule and adds
 * the offset to the feet. It also passes on the footing of the step before, so results depend on
 * the whole run of steps. Clearing the volumes resets neither the feet nor that footing.
 */
#include "platform/physics/geometry/capsule_mover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "platform/base/shape.h"

namespace platform {
namespace {

constexpr double kTick = 1.0 / 60;
constexpr double kBodyRadius = 0.4;

/// A capsule among loose shapes. Like a transform, it keeps its position in floats.
class CapsuleMoverTest : public testing::Test {
 protected:
  void Add(const Shape& shape, Vec3 position, Quat rotation = {}) {
    volumes.emplace_back(std::make_shared<CollisionMesh>(Triangulate(shape)),
                         Compose(position, rotation, Vec3(1)));
  }
  void AddFloor() { Add({.size = {200, 1, 200}}, {0, -0.5, 0}); }

  MoveResult Step(DVec3 velocity) {
    const SolidFinder finder = [&](const Bounds& region) {
      std::vector<SolidBody> solids;
      for (int i = 0; i < std::ssize(volumes); ++i) {
        // The index goes along as the body's number, which contacts report back: body 0 is the
        // shape added first.
        if (volumes[i].Box().Overlaps(region)) solids.push_back({&volumes[i], i});
      }
      return solids;
    };
    // The feet are the capsule's lowest point. Its ball centres lie 0.4 and 1.4 above them, which
    // makes it 1.8 high.
    const Capsule body{DVec3(feet) + DVec3(0, kBodyRadius, 0), DVec3(feet) + DVec3(0, 1.4, 0), kBodyRadius};
    last = MoveCapsule({body, velocity * kTick, {}, slopeLimit, last.footing}, finder);
    feet = DVec3(feet) + last.offset;
    return last;
  }
  void Run(DVec3 velocity, int frames) {
    while (frames-- > 0) Step(velocity);
  }

  std::deque<Volume> volumes;
  Vec3 feet;
  double slopeLimit = 50;
  MoveResult last;
};

TEST_F(CapsuleMoverTest, SeamsCostNoSpeedAndBendNoNormal) {
  // This far out a float moves in steps of about 0.00003, so rounding gets its chance to upset the
  // seams.
  const Vec3 origin(310.3f, 47.1f, -220.7f);
  // One floor is tilted by 58 degrees, which would not count as ground under the usual limit of
  // 50.
  slopeLimit = 90;
  for (const Vec3& tilt : {Vec3(0, 0, 0), Vec3(-20, 37, 0), Vec3(25, 190, 0), Vec3(0, 71, 58)}) {
    const Quat turn = FromEuler(tilt);
    const DVec3 normal = turn * kUp;
    volumes.clear();
    for (int z = 0; z < 70; ++z) {
      for (int x = -3; x <= 3; ++x) Add({}, origin + turn * Vec3(x, -0.5f, z), turn);
    }
    for (const double speed : {5, 11, 23, 42, 60}) {
      SCOPED_TRACE(testing::Message() << "yaw " << tilt.y << " at " << speed);
      // At x 0.5 the cubes at 0 and 1 meet, so the capsule starts on a long seam and crosses
      // another at every unit ahead.
      feet = origin + turn * Vec3(0.5f, 0, 2) + Vec3(0, 1, 0);
      Run({0, -6, 0}, 20);
      const DVec3 ahead = turn * kForward;
      const DVec3 wish = glm::normalize(DVec3(ahead.x, 0, ahead.z)) * speed;
      // Uphill, the wish is laid onto the slope, which leaves the squared cosine of its level
      // part: about 0.88 for a climb of 20 degrees. On the level and downhill the full speed is
      // expected.
      const double expected = speed * kTick * (ahead.y > 0 ? 1 - ahead.y * ahead.y : 1);
      for (int frame = 0; frame < 55; ++frame) {
        Step(wish + DVec3(0, -1, 0));
        ASSERT_TRUE(last.grounded);
        ASSERT_NEAR(std::hypot(last.travelled.x, last.travelled.z), expected, 1e-3);
        for (const MoveContact& contact : last.contacts) ASSERT_GT(glm::dot(contact.normal, normal), 0.9999);
      }
    }
  }
}

TEST_F(CapsuleMoverTest, AThinWallStopsAnySpeedAndIsNeverGround) {
  AddFloor();
  // The panels join into one wall 0.01 thick, while a step at speed 100 covers 1.67.
  for (int x = -20; x < 80; x += 2) Add({.size = {2, 6, 0.01f}}, {x, 3, 10});
  for (int frame = 0; frame < 60; ++frame) {
    Step({30, -6, 100});
    for (const MoveContact& contact : last.contacts) {
      // The floor was added first. A contact below the centre of the lower ball must be with it,
      // and a higher one with the wall.
      ASSERT_EQ(contact.point.y < feet.y + kBodyRadius, contact.body == 0);
    }
  }
  EXPECT_NEAR(feet.z, 10 - 0.005 - kBodyRadius, 2e-3);
  EXPECT_NEAR(feet.x, 30, 1e-2);
}

TEST_F(CapsuleMoverTest, RestsWithinTheSlopeLimitAndSlidesBeyondIt) {
  for (const float angle : {10.f, 45.f, 49.f, 51.f, 60.f, 75.f}) {
    SCOPED_TRACE(angle);
    volumes.clear();
    Add({.size = {40, 1, 40}}, {}, FromEuler({-angle, 0, 0}));
    feet = {0, 5, 0};
    while (!Step({0, -6, 0}).grounded) ASSERT_GT(feet.y, 0);
    const Vec3 landed = feet;
    Run({0, -6, 0}, 60);
    // Beyond the limit, the part of the fall that lies in the slope remains: at 60 degrees, 6 *
    // 0.866, or about 5.2 in the one second.
    const double slide = angle < 50 ? 0 : 6 * std::sin(glm::radians(angle));
    EXPECT_NEAR(glm::distance(feet, landed), slide, 0.01);

    const float height = feet.y;
    Run({0, -0.1, 5}, 10);
    EXPECT_EQ(feet.y > height + 0.01, angle < 50);
  }
}

TEST_F(CapsuleMoverTest, RunsAlongACreaseAndRestsInACorner) {
  Add({.size = {20, 1, 200}}, {}, FromEuler({0, 0, 60}));
  Add({.size = {20, 1, 200}}, {}, FromEuler({0, 0, -60}));
  feet = {0.3f, 4, 0};
  // The two slabs form a groove, each side too steep to stand on. Pressing into it must not cost
  // any of the 12 units along it.
  Run({3, -6, 12}, 60);
  EXPECT_NEAR(feet.z, 12, 0.01);

  volumes.clear();
  AddFloor();
  Add({.size = {0.2f, 6, 40}}, {0, 3, 20}, FromEuler({0, 15, 0}));
  Add({.size = {0.2f, 6, 40}}, {0, 3, 20}, FromEuler({0, -15, 0}));
  feet = {0.2f, 0, 10};
  // The walls cross at z 20 and close in on the runner. Once wedged, it must hardly move however
  // long it is pushed, rather than tremble between them.
  Run({0, -6, 40}, 60);
  const Vec3 wedged = feet;
  Run({0, -6, 40}, 7);
  EXPECT_LT(feet.z, 20);
  EXPECT_LT(glm::distance(feet, wedged), 2e-3);
}

TEST_F(CapsuleMoverTest, ALipIsFlatGroundAndALowOneIsClimbed) {
  AddFloor();
  // Centred on the floor's surface, the block stands out by half its height, 0.25, from z 2 to 6.
  Add({.size = {4, 0.5f, 4}}, {0, 0, 4});
  float highest = 0;
  for (int frame = 0; frame < 240; ++frame) {
    for (const MoveContact& contact : Step({0, -6, 2}).contacts) ASSERT_GT(contact.normal.y, 0.999);
    highest = std::max(highest, feet.y);
  }
  EXPECT_NEAR(highest, 0.25, 2e-3);
  EXPECT_GT(feet.z, 7);
}

TEST_F(CapsuleMoverTest, GetsOutOfGeometry) {
  Add({.size = {30, 8, 30}}, {0, -4, 0});
  Add({.kind = ShapeKind::sphere, .size = Vec3(6)}, {50, 0, 0});
  // With both ends in one point, this capsule is a ball of radius 3.
  volumes.emplace_back(Capsule{{80, 0, 0}, {80, 0, 0}, 3});
  for (const Vec3& start :
       {Vec3(0, -0.2, 0), Vec3(0, -0.7, 0), Vec3(0, -5, 0), Vec3(50, -1, 0), Vec3(80, -1, 0)}) {
    feet = start;
    Step({});
    // The core is 0.01 thinner than the body, so resting against a surface does not count as being
    // inside it.
    const Capsule core{feet + Vec3(0, 0.4, 0), feet + Vec3(0, 1.4, 0), kBodyRadius - 0.01};
    for (const Volume& volume : volumes) EXPECT_FALSE(volume.Touches(core)) << start.x << " " << start.y;
    EXPECT_GT(feet.y, start.y);
    EXPECT_LT(glm::distance(feet, start), 6.5);
    // Being pushed out is part of the offset but not of the distance travelled.
    EXPECT_EQ(last.travelled, DVec3());
  }
}

}  // namespace
}  // namespace platform

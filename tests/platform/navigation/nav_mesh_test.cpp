/*
 * Builds a navigation mesh from box colliders in a scene and checks the paths and nearest points
 * it gives. SetUp lays out the same boxes for every test, and the expected numbers follow from
 * their sizes and places.
 */
#include "platform/navigation/nav_mesh.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "support/app_test.h"

namespace platform {
namespace {

/// A floor of 20 x 20 with a wall across it that leaves a gap at its right end, and an island apart.
class NavigationMesh : public support::AppTest {
 protected:
  void SetUp() override {
    // The box is 1 high and centred at -0.5, so its top, the ground, is at y 0, with x and z from
    // -10 to 10.
    Box({0, -0.5f, 0}, {20, 1, 20});
    // The wall covers x from -10 to 6, which leaves the gap from 6 to 10.
    Box({-2, 1.5f, 0}, {16, 3, 1});
    Box({40, -0.5f, 0}, {6, 1, 6});
    Step();
    mesh = NavMesh::FromColliders();
    ASSERT_TRUE(mesh);
  }

  void Box(Vec3 position, Vec3 size) {
    // The collider keeps its default size; the scale set below makes it the size asked for.
    SceneObject& box = Spawn(R"({"components": {"BoxCollider": {}}})");
    box.SetPosition(position);
    box.SetLocalScale(size);
  }

  std::unique_ptr<NavMesh> mesh;
};

TEST_F(NavigationMesh, TheWayGoesRoundAWallThroughItsGap) {
  const std::vector<Vec3> path = mesh->FindPath({0, 0, -5}, {0, 0, 5});
  // The straight line at x 0 meets the wall, so there must be at least one bend between start and
  // goal.
  ASSERT_GE(path.size(), 3u);
  EXPECT_NEAR(glm::distance(path.front(), Vec3(0, 0, -5)), 0, 0.3f);
  EXPECT_NEAR(glm::distance(path.back(), Vec3(0, 0, 5)), 0, 0.3f);
  const float right = std::ranges::max(path, {}, &Vec3::x).x;
  EXPECT_GT(right, 6.3f) << "past the wall's end, kept a radius from it";
  EXPECT_LT(right, 9.7f) << "and from the floor's edge";
}

TEST_F(NavigationMesh, AnUnreachableGoalGivesTheWayToTheNearestPoint) {
  const std::vector<Vec3> path = mesh->FindPath({0, 0, -5}, {40, 0, 0});
  ASSERT_FALSE(path.empty());
  EXPECT_LT(path.back().x, 10) << "the edge of the floor that the start is on";
  EXPECT_GT(path.back().x, 9);
  EXPECT_TRUE(mesh->FindPath({0, 0, -30}, {0, 0, 5}).empty()) << "a start off the mesh";
}

TEST_F(NavigationMesh, TheNearestPointIsOnTheGroundWithinTheReach) {
  const std::optional<Vec3> near = mesh->NearestPoint({3, 1, -5}, 2);
  ASSERT_TRUE(near);
  EXPECT_NEAR(near->y, 0, 0.25f);
  // This point is 15 from the floor's edge at x 10 and 12 from the island's at 37, both well
  // beyond the reach of 2.
  EXPECT_FALSE(mesh->NearestPoint({25, 0, 0}, 2)) << "between the floor and the island";
  EXPECT_FALSE(NavMesh::Build({})) << "nothing to walk on";
}

}  // namespace
}  // namespace platform

/*
 * Steps a body over flat, steep and moving ground and checks its velocities, position and
 * animation state. The tests write the stick and jump variables, let the character manager turn
 * them into motion during the steps, and read the result from its velocity fields. Those fields
 * are separate for walking and falling, rolling and outside forces, which lets a test tell the
 * source of a movement.
 */
#include "gameplay/character/movement/movement_fixture.h"

namespace CharacterModule {
namespace {

using platform::Vec3;

TEST_F(MovementTest, StartsJustAboveTheGroundAndWalksWhereItFaces) {
  SpawnFloor();
  // A trigger under the body, which must not be taken for ground.
  Spawn(R"({"position": [0, 5, 0], "components": {"BoxCollider": {"isTrigger": true}}})");
  SpawnBody({0, 50, 0}, "CharacterManager");
  // A real fall from 50 would last far longer than this, so the body is put down at the start and
  // not dropped.
  EXPECT_LT(platform::Time::Now(), 0.2);
  EXPECT_NEAR(body->Position().y, 0.02, 1e-3);

  body->SetEuler({0, 90, 0});
  Stick() = {1, 0, 1};
  Step(60);
  // Turned by 90 degrees, forward is +x and right is -z. One second covers 5 forward and 3
  // sideways.
  EXPECT_NEAR(glm::distance(body->Position(), Vec3(5, 0.02, -3)), 0, 1e-2);
  EXPECT_EQ(State(), "run");
}

TEST_F(MovementTest, AJumpIsUsedUpAndAFallStartsFromRest) {
  SpawnFloor();
  SpawnBody();
  Jump();
  EXPECT_EQ(manager->velocity.y, 6);
  // The manager clears the jump when it uses it, so one press gives one jump.
  EXPECT_EQ(Variable(VariableType::Jump), Vec3());
  Step(30);
  EXPECT_EQ(State(), "jump");
  StepUntilGrounded(true);

  Stick() = platform::kForward * 0.4f;
  StepUntilGrounded(false);
  // About a second after leaving the edge. The forward part keeps 0.4 of the walking speed of 5,
  // which is 2.
  Step(61);
  EXPECT_NEAR(manager->velocity.y, -10, 0.01);
  EXPECT_NEAR(manager->finalVelocity.z, 2, 0.01) << "the lip was taken for a steep slope";
  EXPECT_EQ(State(), "landing");
}

TEST_F(MovementTest, ASteepSlopeTakesOverUntilWalkableGround) {
  SpawnFloor();
  Spawn(R"({"rotation": [-60, 0, 0], "components": {"BoxCollider": {"size": [20, 0.1, 40]}}})");
  SpawnBody({0, 30, 8});
  Stick() = {1, 0, 1};
  Jump();
  Step();
  // Both the stick and the jump are pressed, and neither may act on the steep face.
  EXPECT_EQ(State(), "rolling");
  EXPECT_NEAR(glm::length(manager->rollingVelocity), 15, 0.01);
  EXPECT_EQ(manager->finalVelocity.x, 0);

  // Cleared so that no pending jump lifts the body off when it reaches the floor.
  Variable(VariableType::Jump) = {};
  Stick().z = 0;
  Wait(0.6);
  EXPECT_LT(body->Position().y, 0.1);
  EXPECT_EQ(manager->rollingVelocity, Vec3());
  EXPECT_GT(manager->finalVelocity.x, 0);
}

TEST_F(MovementTest, RidesAPlatformInEveryDirectionAndTurnsWithIt) {
  SpawnFloor(R"(, "PathMover": {"path": [[9, 6, 0], [0, -3, 12]], "seconds": 1.5, "pause": 0.5, "phase": 0.2,
      "spin": [0, 50, 0]})");
  SpawnBody({9, 9, 0});
  Step(2);
  // The offset is taken after two steps of riding, then held to within 0.01 at each frame, so a
  // lag on any part of the path shows.
  const Vec3 seat = body->Position() - floor->Position();
  const float turned = platform::DeltaAngle(floor->Euler().y, body->Euler().y);
  for (int frame = 0; frame < 500; ++frame) {
    Step();
    ASSERT_TRUE(manager->IsGrounded()) << frame;
    ASSERT_LT(glm::distance(body->Position() - floor->Position(), seat), 0.01) << frame;
  }
  EXPECT_NEAR(platform::DeltaAngle(floor->Euler().y, body->Euler().y), turned, 0.1);
  EXPECT_EQ(State(), "idle");

  floor->Destroy();
  Step(2);
  EXPECT_EQ(State(), "landing");
}

TEST_F(MovementTest, ALiftThrowsOnlyItsOwnBodyAndFadesUnlessPaused) {
  SpawnFloor();
  SpawnBody();
  const Vec3 force(0, 20, 0);
  // A force naming the floor, one naming nobody and one naming the body. The last alone counts:
  // 20, less a sixtieth for the first frame, is about 19.67.
  kwip->AddForce(platform::Args{force, platform::Ref(floor)});
  kwip->AddForce(platform::Args{force});
  kwip->AddForce(platform::Args{force, platform::Ref(body)});
  Step();
  EXPECT_NEAR(manager->externalVelocity.y, 20 * 59 / 60.0, 1e-4);

  const Vec3 held = body->Position();
  manager->SetIsPaused(true);
  Step();
  manager->SetIsPaused(false);
  manager->Activate(false);
  Step();
  EXPECT_EQ(body->Position(), held);

  manager->Activate(true);
  // Without the reset the lift would still outweigh gravity. A downward velocity right after it
  // shows that the lift is gone.
  manager->Reset();
  Step();
  EXPECT_LT(manager->finalVelocity.y, 0);
}

}  // namespace
}  // namespace CharacterModule

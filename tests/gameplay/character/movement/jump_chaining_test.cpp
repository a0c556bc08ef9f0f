/*
 * Checks how the run speed is gained, kept and lost on the ground, in the air, at walls and on
 * ramps. Most tests write the speed directly, set the stick, step, and compare the new speed with
 * one worked out from the acceleration steps. The steps are data on the body, so a test swaps or
 * empties them to isolate one effect.
 */
#include "gameplay/character/movement/movement_fixture.h"

namespace CharacterModule {
namespace {

using platform::kForward;

class JumpChainingTest : public MovementTest {
 protected:
  void StartRun() {
    SpawnFloor();
    SpawnBody();
    // Pairs of a speed and the gain per second from that speed on: 2 from 0, 1 from 5 and 0.5 from
    // 10.
    kwip->acelerationSteps = {{0, 2}, {5, 1}, {10, 0.5f}};
    Stick() = kForward;
  }
};

TEST_F(JumpChainingTest, TheStepsRaiseTheSpeedWhileTheChainHolds) {
  StartRun();
  constexpr float kFrame = 1 / 60.0f;
  // The speed is written anew for each case, so none depends on the one before. Well below the
  // walking speed of 5 the stick sets the speed outright, as from 4.4, while 4.6 already counts as
  // a chain and grows by its step. Half a stick gives half the gain: 0.5 times 0.5 a second at 12.
  // A stick of 0.05 drops the chain, leaving 0.05 of 5, which is 0.25.
  const struct {
    float speed, input, next;
  } cases[] = {{0, 1, 5},
               {4.4f, 1, 5},
               {4.6f, 1, 4.6f + 2 * kFrame},
               {7, 1, 7 + kFrame},
               {12, 0.5f, 12 + 0.25f * kFrame},
               {12, 0.05f, 0.25f},
               {12, 0, 0},
               {12, -1, -5}};
  for (const auto& each : cases) {
    Speed() = each.speed;
    Stick().z = each.input;
    Step();
    EXPECT_NEAR(Speed(), each.next, 1e-4) << each.speed << " with " << each.input;
  }

  // With no steps there is no chain to hold, and 12 falls to the walking speed at once.
  kwip->acelerationSteps.clear();
  Speed() = 12;
  Stick() = kForward;
  Step();
  EXPECT_EQ(Speed(), 5);
}

TEST_F(JumpChainingTest, InTheAirTheRunGoesOnTurnsAndNeverReverses) {
  StartRun();
  Speed() = 7;
  Jump();
  Stick() = {};
  body->SetEuler({0, 90, 0});
  // With the step inside Jump this makes 30 frames, half a second at a gain of 1, so 7 becomes 7.5
  // with the stick released. It is read on x because the body now faces that way.
  Step(29);
  EXPECT_NEAR(manager->velocity.x, 7.5, 1e-3);

  Stick() = -kForward;
  Step(5);
  EXPECT_EQ(Speed(), 0);
}

TEST_F(JumpChainingTest, TheBrakeUsesTheStepsAndAutoRunNeedsNoStick) {
  StartRun();
  Speed() = 8;
  Variable(VariableType::ForceStop) = kForward;
  Step(60);
  // The brake takes off what the step would add: 1 a second at this speed, although the stick is
  // still forward.
  EXPECT_NEAR(Speed(), 7, 1e-3);
  // One frame of braking would take off more than 0.01, so the speed must stop at zero and not
  // turn negative.
  Speed() = 0.01f;
  Step();
  EXPECT_EQ(Speed(), 0);

  Variable(VariableType::ForceStop) = Stick() = {};
  kwip->autoRun = kwip->autoRunFromDefaultSpeed = true;
  Step(60);
  // The first frame sets 5 and the other 59 add about 0.98.
  EXPECT_NEAR(Speed(), 6, 0.03);
}

TEST_F(JumpChainingTest, AWallCostsSpeedByItsAngle) {
  StartRun();
  // Turned off so that the wall alone changes the speed.
  kwip->acelerationEnabled = false;
  Spawn(R"({"position": [0, 2, 1], "components": {"BoxCollider": {"size": [30, 4, 1]}}})");
  // Head-on costs 4 of 10, at 45 degrees 2, and along the wall nothing.
  for (const auto& [yaw, kept] : {std::pair(0.f, 6.f), {45.f, 8.f}, {90.f, 10.f}}) {
    body->SetEuler({0, yaw, 0});
    Speed() = 10;
    Step();
    EXPECT_NEAR(Speed(), kept, 0.01) << yaw;
  }
}

TEST_F(JumpChainingTest, ASurfRampCarriesTheBodyAndLaunchesItByItsClimb) {
  // A height of 17.32 over half the width of 20 makes sides of 60 degrees, steeper than the
  // ordinary limit of 50.
  Spawn(R"({"layer": "Surf", "components": {"MeshCollider": {"shape": "prism", "size": [20, 17.32, 20]}}})");
  // The launch follows the sideways stick, 6.5 in full and 1.3 at a fifth. An automatic jump gives
  // its own 6 in place of the 1.3, not on top of it.
  const struct {
    float sideways;
    bool autoJump;
    float launch;
  } cases[] = {{-1, false, 6.5f}, {-0.2f, false, 1.3f}, {-0.2f, true, 6}};
  for (const auto& each : cases) {
    SpawnBody({7, 20, 0});
    Step(5);
    kwip->autoJump = each.autoJump;
    Stick() = {0.5f, 0, 1};
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      ASSERT_EQ(State(), "surfing");
    }
    // The limit is opened while surfing and must be back at 50 after the launch, or steep ground
    // would stay walkable.
    EXPECT_EQ(manager->Controller().slopeLimit, 90);

    Stick().x = each.sideways;
    StepUntilGrounded(false);
    Step();
    EXPECT_NEAR(manager->velocity.y, each.launch, 0.1);
    EXPECT_EQ(manager->Controller().slopeLimit, 50);
  }
}

TEST_F(JumpChainingTest, NoSeamOfAFloorOrARampCostsSpeed) {
  // Tiles, a ramp of 15 degrees from z = 40 to 60, and tiles again on top.
  Spawn(R"({"children": [{"components": {"BoxCollider": {"size": [2, 1, 2], "center": [0, -0.5, 0]}},
      "grid": {"step": [2, 0, 2], "count": [5, 1, 22]}, "position": [0, 0, 19]}]})");
  Spawn(R"({"position": [0, 0, 50], "components": {"MeshCollider": {"shape": "wedge", "size": [10, 5.359, 20],
      "center": [0, 2.6795, 0]}}})");
  Spawn(R"({"children": [{"components": {"BoxCollider": {"size": [2, 1, 2], "center": [0, -0.5, 0]}},
      "grid": {"step": [2, 0, 2], "count": [5, 1, 60]}, "position": [0, 5.359, 120]}]})");
  for (const float speed : {5.f, 12.f, 23.f, 42.f, 60.f}) {
    SCOPED_TRACE(speed);
    SpawnBody({0.3f, 2, 1});
    // A gain of zero keeps the chain without raising the speed, so the speed can be compared
    // exactly. An empty list would drop it to the walking speed.
    kwip->acelerationSteps = {{0, 0}};
    Stick() = kForward;
    Speed() = speed;
    // Even at 60 these frames cover only z = 1 to 21, short of the ramp, so the whole speed must
    // show as movement along z.
    for (int frame = 0; frame < 20; ++frame) {
      const float z = body->Position().z;
      Step();
      ASSERT_EQ(Speed(), speed);
      ASSERT_NEAR(body->Position().z - z, speed / 60, 1e-4);
    }
    while (body->Position().z < 100) {
      Step();
      ASSERT_EQ(Speed(), speed) << "at " << body->Position().z;
    }
    // A fast body may leave the ground at the top of the ramp, so its height is read after it has
    // landed: 5.359 plus the usual gap of 0.02.
    StepUntilGrounded(true);
    EXPECT_NEAR(body->Position().y, 5.38, 0.01);
    body->Destroy();
  }
}

}  // namespace
}  // namespace CharacterModule

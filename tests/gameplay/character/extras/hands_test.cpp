/*
 * Spawns small rigs to check the hand wiggle and the hand targets handed to the animator. The
 * wiggle is followed by stepping frames and sampling its current point and local position. The
 * hand targets need no frames once the rig is set up, because the test calls the animator callback
 * itself and reads the goals at once.
 */
#include "gameplay/character/extras/hands_wiggle.h"
#include "gameplay/character/extras/ik_control.h"
#include "platform/scene/scene_object.h"
#include "support/app_test.h"

namespace {

using platform::SceneObject;
using platform::Vec3;

using Hands = support::AppTest;

TEST_F(Hands, AWiggleVisitsEachPointInTurnThenRestsAtTheFirst) {
  HandsWiggle& wiggle = *Spawn(R"({"components": {"HandsWiggle": {"points": [
      {"point": [0, 0, 0], "speed": 10}, {"point": [0, -1, 0], "speed": 10}, {"point": [1, 0, 0], "speed": 10}]}}})")
                             .Get<HandsWiggle>();
  Step();
  wiggle.Wiggle();
  // Sampling starts after Wiggle, which has already moved on to point 1, so the expected order is
  // 1, 2, 0.
  std::vector<int> visited{wiggle.point};
  float lowest = 0, rightmost = 0;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    // A point is noted when it changes, not once per frame. A second round within the 600 frames
    // would add more entries and fail the comparison.
    if (wiggle.point != visited.back()) visited.push_back(wiggle.point);
    lowest = std::min(lowest, wiggle.Object().LocalPosition().y);
    rightmost = std::max(rightmost, wiggle.Object().LocalPosition().x);
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 0}));
  // The extremes show that the hands really travelled to the second point at y = -1 and the third
  // at x = 1, rather than just counting through them.
  EXPECT_LT(lowest, -0.99f);
  EXPECT_GT(rightmost, 0.99f);
  EXPECT_LT(glm::length(wiggle.Object().LocalPosition()), 1e-3f) << "back at rest";
}

TEST_F(Hands, AWiggleOfOnePointOrNoneLeavesTheHandsAtRest) {
  // One point leaves no second to move to and an empty list has none to read, yet both must accept
  // the call and stay at index 0.
  for (const char* points : {R"([{"point": [0, 0, 0], "speed": 10}])", "[]"}) {
    SCOPED_TRACE(points);
    SceneObject& object = Spawn(
        std::string(R"({"position": [0, 0, 0], "components": {"HandsWiggle": {"points": )") + points + "}}}");
    Step();
    HandsWiggle& wiggle = *object.Get<HandsWiggle>();
    wiggle.Wiggle();
    Step(5);
    EXPECT_EQ(wiggle.point, 0);
    EXPECT_EQ(object.LocalPosition(), Vec3(0, 0, 0));
  }
}

TEST_F(Hands, OnlyTheHandsWithTargetsAreDrivenAndNoneWhenSwitchedOff) {
  SceneObject& rig =
      Spawn(R"({"components": {"Animator": {}, "IKControl": {"ikActive": true, "leftHandObj": "Grip"}},
      "children": [{"name": "Grip", "position": [-0.3, 1, 0.5]}]})");
  Step();
  platform::Animator& animator = *rig.Get<platform::Animator>();
  // Values that the component would not produce by itself, so any write to the right hand shows.
  animator.rightHand = {.position = {9, 9, 9}, .positionWeight = 0.5f};
  rig.Get<IKControl>()->OnAnimatorIK();
  // The rig has no offset of its own, so the grip's local position is also its world position.
  EXPECT_EQ(animator.leftHand.position, Vec3(-0.3f, 1, 0.5f));
  EXPECT_EQ(animator.leftHand.positionWeight, 1);
  EXPECT_EQ(animator.leftHand.rotationWeight, 1);
  EXPECT_EQ(animator.rightHand.position, Vec3(9, 9, 9)) << "the right hand has no target";
  EXPECT_EQ(animator.rightHand.positionWeight, 0.5f);

  // Switching off clears the position weights of both hands, including the right one that was left
  // alone while active.
  rig.Get<IKControl>()->ikActive = false;
  rig.Get<IKControl>()->OnAnimatorIK();
  EXPECT_EQ(animator.leftHand.positionWeight, 0);
  EXPECT_EQ(animator.rightHand.positionWeight, 0);
}

}  // namespace

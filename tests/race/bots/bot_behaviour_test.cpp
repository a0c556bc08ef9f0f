/*
 * Steps one bot of an offline player through its frames and checks the motion that results: speed,
 * turning, hops, landing, falling off and pausing. The fixture makes the bot itself and keeps two
 * views of it, the controller with its path and parameters and the behaviour with its corner
 * index, velocity and acceleration. Tests write these values directly, run the world and read the
 * outcome back.
 */
#include "bot_world.h"
#include "platform/scene/scene_object.h"
#include "race/bots/ai_scene_controller.h"
#include "race/bots/simple_behavior.h"
#include "session/multiplier_main_manager.h"

namespace race_test {
namespace {

using AI::Behaviors::Simple::SyncProcess;
using MultiplierSystem::MultiplierMainManager;
using platform::Vec3;

/// One bot of an offline player, on the middle of the floor and facing +z, which the slow tick leaves alone.
class BotBehaviour : public BotWorldTest {
 protected:
  void SetUp() override {
    Offline("ann");
    ASSERT_TRUE(WaitInRoom("ann"));
    // Keeps further bots from coming in, so that the one made below stays alone on the floor.
    AI::ai_SceneController::Instance()->SetCanJoinBot(false);
    platform::SceneObject* made =
        MultiplierMainManager::MPInstantiate("AI/BotPrefabs/Runner", {0, 0, -2}, {}, 0, true);
    ASSERT_TRUE(made);
    world.Step();
    bot = made->Get<AI::ai_Controller>();
    behaviour = dynamic_cast<SyncProcess*>(bot->SyncInstance());
    ASSERT_TRUE(behaviour);
    Hold();
  }

  /// Puts off the next look around.
  void Hold() { bot->SyncReactionTimer = 100; }
  float& Velocity() { return *behaviour->Velocity(); }
  Vec3 Place() const { return bot->Object().Position(); }
  // The corner index belongs to the path, so both are set together; an old index could point past
  // the end of a shorter new path.
  void Walk(std::vector<Vec3> path) {
    bot->CurrentMovementPath = std::move(path);
    behaviour->currentPathCorner = 0;
  }

  AI::ai_Controller* bot = nullptr;
  SyncProcess* behaviour = nullptr;
};

TEST_F(BotBehaviour, ItSpeedsUpTowardsACornerAheadAndBrakesAndTurnsForOneAside) {
  const float dt = 1.0f / 60;
  struct Case {
    Vec3 corner;
    float velocity;
    bool turns;
  };
  // Both corners lie 20 away from the start at z = -2, one straight ahead and one 45 degrees aside
  // (20 * 0.7071 = 14.14 on x and on z). One frame changes the speed by 3.5 / 60 = 0.0583, so 4
  // becomes 4.0583 or 3.9417.
  for (const Case& c : {Case{{0, 0, 18}, 4 + 3.5f * dt, false},
                        Case{{20 * 0.7071f, 0, -2 + 20 * 0.7071f}, 4 - 3.5f * dt, true}}) {
    bot->Object().SetPosition({0, 0, -2});
    bot->Object().SetRotation({});
    Walk({{0, 0, -2}, c.corner});
    behaviour->currentPathCorner = 1;
    Velocity() = 4;
    world.Step();
    EXPECT_NEAR(Velocity(), c.velocity, 1e-4f);
    // The step uses the speed after the change: 4.0583 / 60 is 0.0676, while the old speed of 4
    // would give 0.0667 and miss the tolerance.
    EXPECT_NEAR(Place().z - -2, c.velocity * dt, 1e-4f) << "along its facing";
    EXPECT_EQ(bot->Object().Euler().y > 0.5f, c.turns);
  }
}

TEST_F(BotBehaviour, ItHopsOnlyAsOftenAsItsChanceSays) {
  for (const int chance : {0, 200}) {
    bot->BehaviorParameters()->JumpingChance = chance;
    Walk({});
    int hops = 0;
    for (int frame = 0; frame < 30; ++frame) {
      world.Step();
      Hold();
      if (behaviour->Acceleration()->y > 0) ++hops;
      // Cleared after each frame, so that one hop is not counted again in the next.
      behaviour->SetAcceleration({});
    }
    EXPECT_EQ(hops, chance == 0 ? 0 : 30) << chance;
  }
}

TEST_F(BotBehaviour, AHopFallsNoSteeperThanATenthOfTheTopSpeed) {
  bot->BehaviorParameters()->MaxVelocity = 5;
  behaviour->SetAcceleration({0, -1, 0});
  EXPECT_EQ(*behaviour->Acceleration(), Vec3(0, -0.5f, 0));
  // The acceleration still stands at -0.5 from the fall above, yet a push of 20 has to give 2.
  bot->JumpingEvent({Vec3(0, 20, 0), platform::Ref<platform::SceneObject>(&bot->Object())});
  const Vec3 lift = *behaviour->Acceleration();
  EXPECT_NEAR(lift.y, 2, 1e-5f);
  EXPECT_NEAR(lift.z, 1.0f / 3, 1e-5f) << "a lift's push and a third of its facing";
  // Starts from zero, so that a lift wrongly taken from the other object would show.
  behaviour->SetAcceleration({});
  platform::SceneObject& other = platform::SceneObject::Create("Other");
  bot->JumpingEvent({Vec3(0, 20, 0), platform::Ref<platform::SceneObject>(&other)});
  EXPECT_EQ(*behaviour->Acceleration(), Vec3(0)) << "a lift of another object";
}

TEST_F(BotBehaviour, ALandingStopsTheFallOnTheGround) {
  bot->BehaviorParameters()->JumpingChance = 0;
  bot->Object().SetPosition({0, 0.8f, -2});
  // Being on the ground is not enough: the flag may still hold from before the bot was raised to
  // 0.8, so the height must have dropped too.
  ASSERT_TRUE(world.WaitUntil([&] { return bot->IsOnGround() && Place().y < 0.5f; }, 3));
  world.Wait(0.5);
  EXPECT_NEAR(Place().y, 0, 1e-4f) << "on the floor, not in it";
  EXPECT_EQ(*behaviour->Acceleration(), Vec3(0));
}

TEST_F(BotBehaviour, ABotThatFallsOffOutsideARaceComesBackAtOnce) {
  bot->Object().SetPosition({30, 0, 0});
  // The bot starts at y = 0, where the next wait would be met at once, so the fall has to be seen
  // first.
  ASSERT_TRUE(world.WaitUntil([&] { return Place().y < -5; }, 5)) << "it falls";
  ASSERT_TRUE(world.WaitUntil([&] { return Place().y > -1; }, 5)) << "and is out below the death plane";
  EXPECT_FALSE(bot->IsFinished());
  EXPECT_LT(glm::distance(Place(), Vec3(0, 0, -5)), 1) << "back at the spawn point";
}

TEST_F(BotBehaviour, APausedBotStandsStill) {
  Walk({{0, 0, -2}, {0, 0, 6}});
  Velocity() = 3;
  bot->Pause(true);
  // Read before any frame runs: the pause itself clears the speed.
  EXPECT_EQ(Velocity(), 0);
  const Vec3 before = Place();
  world.Wait(1);
  EXPECT_EQ(Place(), before);
  EXPECT_TRUE(bot->isPaused());
  // No new path is given, so the bot must still have the old one to move on.
  bot->Pause(false);
  world.Wait(1);
  EXPECT_NE(Place(), before);
}

}  // namespace
}  // namespace race_test

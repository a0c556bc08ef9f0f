/*
 * Runs the falling floor on one machine: players look for blocks under their feet, the manager
 * answers from its index of ids, and a block that is set off destroys itself through a timer. What
 * a block does is wired in JSON, where its events call back into its own setters. Blocks are
 * spawned before the first frame, in which the manager finds them. Activation by standing on a
 * block also waits until the manager enables the floor.
 */
#include "gameplay/modes/tnt_run_block.h"
#include "gameplay/modes/tnt_run_manager.h"
#include "gameplay/modes/tnt_run_player.h"
#include "platform/scene/scene_object.h"
#include "support/app_test.h"

namespace Gameplay {
namespace {

/// Blocks that, once set off, fall after half a second, and come back when the floor is reset.
class FallingBlocks : public support::AppTest {
 protected:
  // Equal minimum and maximum make the fall come exactly 0.5 s after activation. The reset event
  // undoes both flags, activated and destroyed.
  TNTRunBlock& Block(int id, platform::Vec3 position) {
    const std::string json = R"json({"components": {
      "MeshRenderer": {"model": "modes/Block"},
      "TNTRunBlock": {"id": )json" +
                             std::to_string(id) + R"json(,
        "onEnable": "TNTRunBlock.SetActivateAvailable(true)",
        "onActivate": "TNTRunBlock.SetActivated(true)",
        "onReset": ["TNTRunBlock.SetActivated(false)", "TNTRunBlock.SetDestroyed(false)"],
        "timerEvents": {"events": [{"id": "fall", "min": 0.5, "max": 0.5, "action": "TNTRunBlock.SetDestroyed(true)"}]}}}})json";
    platform::SceneObject& object = Spawn(json);
    object.SetPosition(position);
    return *object.Get<TNTRunBlock>();
  }

  // The feet are a child 0.2 below the player's origin, so a player at y 10 has its feet at 9.8.
  TNTRunPlayer& Player(platform::Vec3 position) {
    platform::SceneObject& object = Spawn(R"({"components": {"TNTRunPlayer": {"bodyBottom": "Feet"}},
                                              "children": [{"name": "Feet", "position": [0, -0.2, 0]}]})");
    object.SetPosition(position);
    return *object.Get<TNTRunPlayer>();
  }

  TNTRunManager& Manager() {
    return *Spawn(R"({"components": {"NetworkView": {"viewId": 3}, "TNTRunManager": {}}})")
                .Get<TNTRunManager>();
  }
};

TEST_F(FallingBlocks, ABlockUnderFootFallsOnceAndComesBackOnAReset) {
  TNTRunBlock& block = Block(1, {0, 10, 0});
  Block(2, {1, 10, 0});
  TNTRunManager& manager = Manager();
  TNTRunPlayer& player = Player({0.1f, 10.52f, 0});
  std::vector<bool> standing;
  player.onIsGroundedChange.AddListener(nullptr, [&](const bool& value) { standing.push_back(value); });
  int activations = 0;
  block.onActivate.AddListener(nullptr, [&] { ++activations; });
  Step();
  // The player already stands over the block here, so nothing but the disabled floor holds the
  // activation back.
  EXPECT_EQ(activations, 0) << "until the floor is enabled";

  manager.EnableBlocks();
  Step(3);
  EXPECT_EQ(activations, 1);
  EXPECT_FALSE(block.Destroyed());
  // A little longer than the 0.5 s of the timer.
  Wait(0.6);
  EXPECT_TRUE(block.Destroyed());
  EXPECT_EQ(activations, 1);
  // One event for landing and one for losing the floor; the frames in between add none.
  EXPECT_THAT(standing, testing::ElementsAre(true, false));

  manager.ResetBlocks();
  // The reset takes effect within the call, with no frame run in between.
  EXPECT_FALSE(block.Destroyed());
  EXPECT_FALSE(block.Activated());
}

TEST_F(FallingBlocks, AnActivationDuringTheWaitStartsNoSecondSequence) {
  TNTRunBlock& block = Block(1, {0, 10, 0});
  Manager();
  int falls = 0;
  block.timerEvents.events[0].action.AddListener(nullptr, [&] { ++falls; });
  Step();
  block.SetActivated(true);
  Wait(0.2);
  // Falls inside the 0.5 s wait. A second sequence would end about 0.7 s after the first
  // activation, well before the wait below is over, and would raise the count to 2.
  block.SetActivated(true);
  Wait(1);
  EXPECT_EQ(falls, 1);
  // The index has moved past the single event, which means that the sequence is finished.
  EXPECT_EQ(block.timerEvents.current, 1);
}

TEST_F(FallingBlocks, AQueryTakesTheFloorStrictlyBelowTheFeet) {
  Block(1, {0, 10, 0});
  Block(2, {0, 5, 0});
  TNTRunManager& manager = Manager();
  TNTRunPlayer& player = Player({0, 10, 0});
  Step();
  // With the feet at 9.8 the upper block does not count as below them, which leaves the block at y
  // 5.
  ASSERT_EQ(manager.GetBlocksFor(player).size(), 1u);
  EXPECT_EQ(manager.GetBlocksFor(player).front()->id, 2);
  player.Object().SetPosition({0, 10.01f, 0});
  // A rise of 0.01 is enough. Both blocks now lie below, and the higher one has to come first.
  EXPECT_EQ(manager.GetBlocksFor(player).front()->id, 1);
  player.Object().SetPosition({0.45f, 10.01f, 0});
  EXPECT_TRUE(manager.GetBlocksFor(player).empty()) << "over the seam, beyond the shrunk footprint";
  // The feet are at 3.8, under both blocks.
  player.Object().SetPosition({0, 4, 0});
  EXPECT_TRUE(manager.GetBlocksFor(player).empty());
}

TEST_F(FallingBlocks, TwoBlocksWithOneIdStopTheIndex) {
  Block(1, {0, 10, 0});
  Block(1, {1, 10, 0});
  TNTRunManager& manager = Manager();
  Step();
  // The index keeps the block registered before the clash, and the duplicate is logged.
  EXPECT_EQ(manager.Blocks().size(), 1u);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("two blocks have the id 1"));
}

}  // namespace
}  // namespace Gameplay

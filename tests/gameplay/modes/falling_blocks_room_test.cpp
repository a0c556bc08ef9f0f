/*
 * Plays the falling floor with two clients in one room and checks that blocks set off by one are
 * set off for the other. An activation goes from the block to the local manager, then as a remote
 * call through the network view to the other client's manager. Received activations must not be
 * sent on again. Each client has its own scene, so the helpers pick a player before they look at
 * anything.
 */
#include "gameplay/modes/tnt_run_block.h"
#include "gameplay/modes/tnt_run_manager.h"
#include "platform/realtime/views/network_view.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/world.h"
#include "session/session_world.h"

namespace Gameplay {
namespace {

/// Two players in one room whose floor has three blocks, each of which is set off by its activation.
class FallingBlocksInARoom : public session_test::SessionWorldTest {
 protected:
  FallingBlocksInARoom() {
    // The earlier launch function is captured by value and called first; the assignment would
    // otherwise drop it. The floor is built with the same view id and block ids on each client, so
    // calls and ids match up.
    world.onLaunch = [launch = world.onLaunch](support::TestPlayer& player) {
      launch(player);
      platform::Template::Parse(R"({"components": {"NetworkView": {"viewId": 3}, "TNTRunManager": {}}})")
          .Instantiate();
      for (int id = 1; id <= 3; ++id) {
        platform::SceneObject& block = platform::Template::Parse(
                                           R"json({"components": {
            "MeshRenderer": {"model": "modes/Block"},
            "TNTRunBlock": {"id": )json" + std::to_string(id) +
                                           R"json(, "onActivate": "TNTRunBlock.SetActivated(true)"}}})json")
                                           .Instantiate();
        block.SetPosition({static_cast<float>(id), 0, 0});
      }
    };
  }

  std::vector<int> Activated(const std::string& name) {
    // Selects whose scene the search below looks through.
    world.Player(name);
    std::vector<int> ids;
    for (const TNTRunBlock* block : platform::FindAll<TNTRunBlock>()) {
      if (block->Activated()) ids.push_back(block->id);
    }
    return ids;
  }

  TNTRunBlock& Find(const std::string& name, int id) {
    world.Player(name);
    return *TNTRunManager::Instance()->Blocks().at(id);
  }
};

TEST_F(FallingBlocksInARoom, TheBlocksOfAFrameReachTheOthersInOneCallAndEchoNothing) {
  Arrive("ann");
  ASSERT_TRUE(WaitInRoom("ann"));
  Arrive("bob");
  ASSERT_TRUE(WaitInRoom("bob"));
  world.Wait(1);
  int annActivations = 0;
  Find("ann", 3).onActivate.AddListener(nullptr, [&] { ++annActivations; });
  // No time passes between these two activations, so they fall in the same frame; the higher id
  // goes first to show that order does not matter.
  Find("ann", 3).ActivateBlock();
  Find("ann", 1).ActivateBlock();
  world.Wait(0.5);
  EXPECT_THAT(Activated("bob"), testing::UnorderedElementsAre(1, 3));
  EXPECT_THAT(Activated("ann"), testing::UnorderedElementsAre(1, 3));
  EXPECT_EQ(annActivations, 1) << "bob's copy does not send the block back";

  world.Player("bob");
  // Sends a hand-made list from bob. Block 2 is applied before the unreadable piece stops the
  // reading; block 1 was already active for ann, so it proves nothing either way.
  TNTRunManager::Instance()->Object().Get<platform::realtime::NetworkView>()->Call(
      "RPC_ActivateBlocks", platform::realtime::RpcTarget::Others, {"2;x;1"});
  world.Wait(0.5);
  EXPECT_THAT(Activated("ann"), testing::UnorderedElementsAre(1, 2, 3)) << "what came before the bad piece";
  EXPECT_THAT(world.Player("ann").TakeErrors(), testing::Contains(testing::HasSubstr("not a block id: x")));
}

}  // namespace
}  // namespace Gameplay

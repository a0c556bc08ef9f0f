/*
 * Checks that a bot walking over falling blocks sets off the same ones in two players' games. The
 * fixture gives each launched game its own manager and row of twelve blocks. The bot is made in
 * ann's game, walks along the row there, and the activated ids are then read from both games. A
 * call on a singleton works on the game selected last with world.Player, so the order of the
 * switches matters.
 */
#include "bot_world.h"
#include "gameplay/modes/tnt_run_block.h"
#include "gameplay/modes/tnt_run_manager.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/world.h"
#include "race/bots/ai_scene_controller.h"
#include "session/multiplier_main_manager.h"

namespace race_test {
namespace {

using MultiplierSystem::MultiplierMainManager;

/// Beside the floor, a row of falling blocks: each one's solid top is ground, and the thin mark on it
/// tells a bot that it stands on a block.
class BotsOnBlocks : public BotWorldTest {
 protected:
  BotsOnBlocks() {
    world.onLaunch = [launch = world.onLaunch](support::TestPlayer& player) {
      launch(player);
      platform::Template::Parse(R"({"components": {"NetworkView": {"viewId": 3}, "TNTRunManager": {}}})")
          .Instantiate();
      for (int id = 1; id <= 12; ++id) {
        platform::SceneObject& block = platform::Template::Parse(R"json({"components": {
            "MeshRenderer": {"model": "modes/Block"}, "BoxCollider": {},
            "TNTRunBlock": {"id": )json" + std::to_string(id) + R"json(,
              "onEnable": "TNTRunBlock.SetActivateAvailable(true)", "onActivate": "TNTRunBlock.SetActivated(true)"}},
          "children": [{"name": "Mark", "tag": "TNTBlock", "position": [0, 0.5, 0],
                        "components": {"BoxCollider": {"isTrigger": true, "size": [1, 0.1, 1]}}}]})json")
                                           .Instantiate();
        // Block 1 stands at x = 21 and block 12 at x = 32. At y = -0.5 the mark, 0.5 above the
        // block's centre, lies at y = 0, the height at which the bot walks.
        block.SetPosition({20.0f + static_cast<float>(id), -0.5f, 0});
      }
    };
  }

  std::vector<int> Activated(const std::string& name) {
    world.Player(name);
    std::vector<int> ids;
    for (const Gameplay::TNTRunBlock* block : platform::FindAll<Gameplay::TNTRunBlock>()) {
      if (block->Activated()) ids.push_back(block->id);
    }
    // Sorted, so that the lists of two games can be compared whatever order the search returns.
    std::ranges::sort(ids);
    return ids;
  }
};

TEST_F(BotsOnBlocks, ABotSetsOffTheBlocksThatItWalksOnForEveryone) {
  Race("ann");
  Race("bob");
  world.Player("ann");
  AI::ai_SceneController::Instance()->SetCanJoinBot(false);
  Gameplay::TNTRunManager::Instance()->EnableBlocks();
  world.Player("bob");
  Gameplay::TNTRunManager::Instance()->EnableBlocks();
  world.Player("ann");
  platform::SceneObject* made =
      MultiplierMainManager::MPInstantiate("AI/BotPrefabs/Runner", {21, 0, 0}, {}, 0, true);
  ASSERT_TRUE(made);
  // A turn of 90 degrees about y makes the bot face +x, along the row.
  made->SetEuler({0, 90, 0});
  world.Step();
  AI::ai_Controller& bot = *made->Get<AI::ai_Controller>();
  bot.BehaviorParameters()->JumpingChance = 0;
  bot.SyncReactionTimer = 100;
  bot.CurrentMovementPath = {{21, 0, 0}, {40, 0, 0}};
  world.Wait(1.5);
  // The bot stops before the games are compared, and the wait lets its last activation reach bob;
  // otherwise ann could be a block ahead.
  bot.Pause(true);
  world.Wait(0.5);
  EXPECT_GT(made->Position().x, 23) << "it walked along the row";
  EXPECT_GT(made->Position().y, -0.1f) << "on the blocks, not through them";
  const std::vector<int> set = Activated("ann");
  // From x = 21 to beyond 23 the way leads over the blocks centred at 21, 22 and 23, which are ids
  // 1 to 3.
  EXPECT_THAT(set, testing::IsSupersetOf({1, 2, 3}));
  EXPECT_EQ(Activated("bob"), set) << "the master's blocks reach the others";
}

}  // namespace
}  // namespace race_test

#include "session_world.h"

namespace session_test {
namespace {

using MultiplierSystem::MultiplierMainManager;
using MultiplierSystem::RoomType;

TEST_F(SessionWorldTest, ALobbyOutOfReachAfterARoomGoesOnOfflineAfterSevenSeconds) {
  Arrive("ann");
  ASSERT_TRUE(WaitInRoom("ann"));
  world.Server().SetConditions({.cut = true});
  bool back = false;
  MultiplierMainManager::ReconectToLobby([&] { back = true; });
  world.Wait(6);
  EXPECT_FALSE(back);
  world.Wait(2);
  EXPECT_TRUE(back);
  world.Player("ann");
  EXPECT_EQ(MultiplierMainManager::CurrentMode(), RoomType::ofline);
  EXPECT_THAT(world.Player("ann").TakeErrors(),
              testing::ElementsAre(testing::StartsWith(
                  "<MultiplierMainManager> [CheckLeave] Waiting is too long. Join as offline")));
}

TEST_F(SessionWorldTest, BackInTheLobbyTheActionRunsOnce) {
  Arrive("ann");
  ASSERT_TRUE(WaitInRoom("ann"));
  int runs = 0;
  MultiplierMainManager::ReconectToLobby([&] { ++runs; });
  world.Wait(5);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(Connection("ann").InLobby());
  EXPECT_EQ(MultiplierMainManager::CurrentMode(), RoomType::standardMP);
}

}  // namespace
}  // namespace session_test

/*
 * Checks the ways back to the lobby and what the lobby then shows: a reconnect that times out or
 * succeeds, the player counts, and a switch to offline play. MultiplierMainManager's static calls
 * answer for the player whose game is current, so each test picks a player, directly or through a
 * helper, before it asks.
 */
#include "core/ui/messages/message_manager.h"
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
  // Six seconds in, the wait is still on; the check at 6 + 2 = 8 seconds lies past the limit of
  // seven.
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

TEST_F(SessionWorldTest, TheLobbyCountsPlayersPerMapInRoomsThatCanBeJoined) {
  Arrive("ann");
  ASSERT_TRUE(WaitInRoom("ann"));
  Arrive("bob");
  // Bob is looked at as soon as he reaches the lobby; with ann alone in a room, both counts below
  // are 1.
  ASSERT_TRUE(world.WaitUntil([&] { return inLobby["bob"]; }));
  world.Player("bob");
  EXPECT_EQ(MultiplierMainManager::MapsDictionary().at("FirstCourse").players, 1);
  EXPECT_EQ(MultiplierMainManager::FilteredPlayersCount(), 1);
  EXPECT_TRUE(MultiplierMainManager::RaceRoomsList().empty());
}

TEST_F(SessionWorldTest, GoingOfflineFromTheLobbyShowsNoPopUp) {
  world.Player("ann");
  MultiplierMainManager::ConnectToLobby({}, {});
  ASSERT_TRUE(world.WaitUntil([&] { return Connection("ann").InLobby(); }));
  MultiplierMainManager::SetOnlineAvailable(false);
  // Set by hand because ConnectToLobby got no callback here to set it, and the mapLoaded hook
  // reads it.
  inLobby["ann"] = true;
  ASSERT_TRUE(WaitInRoom("ann"));
  EXPECT_TRUE(Connection("ann").OfflineMode());
  EXPECT_FALSE(UI::Messages::MessageManager::PopUpIsOpened());
}

}  // namespace
}  // namespace session_test

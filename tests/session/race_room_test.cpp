/*
 * Lets ann open a race room with a password, bob join it with the right one and cid try a wrong
 * one. The mode and the hooks of the player's game are set before Arrive starts the search, and
 * the list of rooms is read in bob's game.
 */
#include "session/session_hooks.h"
#include "session_world.h"

namespace session_test {
namespace {

using MultiplierSystem::MultiplierMainManager;
using MultiplierSystem::RoomType;

class RaceRoomTest : public SessionWorldTest {
 protected:
  /// The player looks for a race room: the one chosen, with the password typed for it, or a new one.
  void Race(const std::string& name, std::optional<MultiplierSystem::ChosenRaceRoom> chosen,
            const std::string& password = {}) {
    world.Player(name);
    MultiplierMainManager::SetCurrentMode(RoomType::race);
    auto& hooks = platform::Slot<MultiplierSystem::SessionHooks>();
    // Both hooks capture by value, since they are called after Race has returned and its arguments
    // are gone.
    hooks.chosenRaceRoom = [chosen] { return chosen; };
    hooks.newRaceRoom = [password] { return MultiplierSystem::NewRaceRoom{"Fast ones", password}; };
    Arrive(name);
  }
};

TEST_F(RaceRoomTest, APrivateRoomListsNoPasswordAndLetsInOnlyWhoKnowsIt) {
  // The currentRank hook reads this member at each call, for all three players.
  rank = 5;
  Race("ann", std::nullopt, "hunter2");
  ASSERT_TRUE(WaitInRoom("ann"));
  const std::string room = RoomOf("ann");

  Race("bob", MultiplierSystem::ChosenRaceRoom{room, "hunter2"});
  ASSERT_TRUE(WaitInRoom("bob"));
  EXPECT_EQ(RoomOf("bob"), room);
  const auto& listed = MultiplierMainManager::RaceRoomsList();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].displayName, "Fast ones");
  // Something is listed in the password's place, but it must not contain the typed text.
  EXPECT_NE(listed[0].password, "");
  EXPECT_EQ(listed[0].password.find("hunter2"), std::string::npos);
  EXPECT_EQ(MultiplierMainManager::RacePlayersCount(2), 1) << "as listed while bob was in the lobby";
  EXPECT_EQ(MultiplierMainManager::RacePlayersCount(1), 0);

  Race("cid", MultiplierSystem::ChosenRaceRoom{room, "letmein"});
  ASSERT_TRUE(WaitInRoom("cid"));
  EXPECT_NE(RoomOf("cid"), room) << "a wrong password fails the test, and the search makes a room of its own";
  EXPECT_THAT(world.Player("cid").TakeErrors(), testing::Contains(testing::HasSubstr("Wrong password")));
}

}  // namespace
}  // namespace session_test

/*
 * Brings in three players, silences or removes ann, who came first, and checks who leads next in
 * the remaining games. Bob came second and is the one expected to take over.
 */
#include "session_world.h"

namespace session_test {
namespace {

using MultiplierSystem::MultiplierMainManager;

class MasterWatchTest : public SessionWorldTest {
 protected:
  void ThreeInARoom() {
    for (const char* name : {"ann", "bob", "cid"}) {
      Arrive(name);
      ASSERT_TRUE(WaitInRoom(name)) << name;
      SpawnCharacter(name);
    }
    world.Wait(8);
  }
};

TEST_F(MasterWatchTest, OnlyTheLowestNumberedPlayerTakesOverAndTheOthersFollow) {
  ThreeInARoom();
  world.Player("ann").frozen = true;
  ASSERT_TRUE(world.WaitUntil([&] { return Connection("bob").IsMaster(); }, 5));
  world.Wait(1);
  EXPECT_FALSE(Connection("cid").IsMaster());
  EXPECT_EQ(Connection("cid").CurrentRoom()->master, Connection("bob").LocalPlayer().actor);
}

TEST_F(MasterWatchTest, ASlowClientInABusyRoomDoesNotMistakeItsLagForTheMastersSilence) {
  ThreeInARoom();
  world.Player("bob").Game().SetTargetFrameRate(25);
  world.Wait(1);
  world.Player("ann").frozen = true;
  world.Wait(8);
  // Eight seconds of silence would be ample at full speed: the test above gives bob five to take
  // over.
  EXPECT_FALSE(Connection("bob").IsMaster());
  EXPECT_FALSE(Connection("cid").IsMaster()) << "only bob may take over";
}

TEST_F(MasterWatchTest, TheRoomsObjectsPassToTheNewMaster) {
  ThreeInARoom();
  world.Player("ann");
  // The last argument is true here and false for characters: this object stays when ann quits,
  // while a character goes with its player.
  platform::SceneObject* made = MultiplierMainManager::MPInstantiate("character/Avatar", {}, {}, 0, true);
  ASSERT_TRUE(made);
  // Kept as a number because the pointer belongs to ann's game; the others find their copy by this
  // id.
  const int viewId = made->Get<platform::realtime::NetworkView>()->ViewId();
  world.Wait(1);
  world.Player("ann").Quit();
  world.Wait(2);
  for (const char* name : {"bob", "cid"}) {
    world.Player(name);
    const platform::realtime::NetworkView* view = platform::realtime::Network::FindView(viewId);
    ASSERT_TRUE(view) << name;
    EXPECT_EQ(view->IsMine(), std::string(name) == "bob") << name;
  }
}

}  // namespace
}  // namespace session_test

/*
 * Plays whole sessions in one room or several: joining, leaving, moving, losing the master or the
 * server, and playing offline. Each game has its own scene and record, and scans such as FindAll
 * look at the current one, so a test picks the player before it looks. Waits after a change give
 * the other games time to hear of it, and the checks then compare records and networked figures
 * between them.
 */
#include "core/ui/messages/info_pop_up.h"
#include "core/ui/messages/message_manager.h"
#include "platform/realtime/views/transform_view.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "session/record/room_updates_controller.h"
#include "session_world.h"

namespace session_test {
namespace {

using MultiplierSystem::MultiplierMainManager;
using testing::SizeIs;

TEST_F(SessionWorldTest, NewPlayersMeetALateJoinerFindsThemAndTheyGoOnWithoutTheMaster) {
  Arrive("ann");
  ASSERT_TRUE(WaitInRoom("ann"));
  EXPECT_TRUE(MultiplierMainManager::IsMaster());
  SpawnCharacter("ann");

  ASSERT_TRUE(ArriveWithCharacter("bob"));
  EXPECT_EQ(RoomOf("bob"), RoomOf("ann"));
  EXPECT_THAT(RecordUsers("bob"), SizeIs(2));
  // The users are compared as "actor:nickname" strings, so equal lists mean the same players in
  // the same order.
  EXPECT_EQ(RecordUsers("bob"), RecordUsers("ann"));

  Arrive("cid");
  ASSERT_TRUE(WaitInRoom("cid"));
  world.Wait(1);
  EXPECT_EQ(RoomOf("cid"), RoomOf("ann"));
  EXPECT_THAT(RecordUsers("cid"), SizeIs(3));
  EXPECT_EQ(RecordUsers("cid"), RecordUsers("ann"));
  world.Player("cid");
  // cid has spawned no character, so the two are ann's and bob's.
  EXPECT_EQ(platform::FindAll<platform::realtime::TransformView>().size(), 2u) << "the late joiner sees both";

  world.Player("ann").Quit();
  world.Wait(2);
  EXPECT_TRUE(Connection("bob").IsMaster());
  EXPECT_THAT(RecordUsers("bob"), SizeIs(2));
  EXPECT_EQ(RecordUsers("cid"), RecordUsers("bob"));
  world.Player("cid");
  EXPECT_EQ(platform::FindAll<platform::realtime::TransformView>().size(), 1u)
      << "ann's character went with her";
}

TEST_F(SessionWorldTest, PlayersSeeEachOtherMove) {
  Arrive("ann");
  ASSERT_TRUE(WaitInRoom("ann"));
  platform::SceneObject& own = SpawnCharacter("ann");
  Arrive("bob");
  ASSERT_TRUE(WaitInRoom("bob"));
  world.Wait(1);

  for (const char* name : {"ann", "bob"}) {
    world.Player(name);
    for (auto* figure : platform::FindAll<platform::realtime::TransformView>()) {
      const bool mine = figure->Object().Get<platform::realtime::NetworkView>()->IsMine();
      // Ann made the one figure here: in her game it is hers and Hips is inactive, in bob's it is
      // not his and Hips is active.
      EXPECT_NE(figure->Object().Find("Hips")->Active(), mine) << name << " sees only the figures of others";
    }
  }

  world.Player("ann");
  own.SetPosition({5, 20, 7});
  world.Wait(1);
  world.Player("bob");
  const auto views = platform::FindAll<platform::realtime::TransformView>();
  ASSERT_THAT(views, SizeIs(1));
  // Compared with where ann's figure stands now, not with the 5 and 7 it was put at, and within
  // half a unit; height is left out.
  EXPECT_NEAR(views[0]->Object().Position().x, own.Position().x, 0.5);
  EXPECT_NEAR(views[0]->Object().Position().z, own.Position().z, 0.5);
}

TEST_F(SessionWorldTest, AFrozenMasterIsReplaced) {
  ASSERT_TRUE(ArriveWithCharacter("ann"));
  ASSERT_TRUE(ArriveWithCharacter("bob"));
  // Longer than the five seconds allowed below for a takeover, so a bob who misjudged ann would
  // have had time to act.
  world.Wait(8);
  EXPECT_FALSE(Connection("bob").IsMaster()) << "a master that streams is never replaced";

  world.Player("ann").frozen = true;
  EXPECT_TRUE(world.WaitUntil([&] { return Connection("bob").IsMaster(); }, 5));
  world.Player("ann").frozen = false;
  // Ann still held herself to be master when she froze; back again, she has to accept the change.
  EXPECT_TRUE(world.WaitUntil([&] { return !Connection("ann").IsMaster(); }, 5));
}

// A tester may give up on a master that is slow to answer, so not everyone need end up in one room.
TEST_F(SessionWorldTest, RoomRecordsAgreeOnABadNetworkAndNobodyIsKicked) {
  world.Server().SetConditions({.delay = 0.15, .loss = 0.1});
  const std::vector<std::string> names{"ann", "bob", "cid", "dan"};
  for (const std::string& name : names) {
    Arrive(name);
    // Twice the usual 20 seconds, as lost and late messages stretch the join.
    ASSERT_TRUE(WaitInRoom(name, 40)) << name;
    SpawnCharacter(name);
  }
  world.Wait(30);
  for (const std::string& name : names) {
    const platform::realtime::Client& client = Connection(name);
    ASSERT_TRUE(client.InRoom()) << name;
    const int players = client.CurrentRoom()->PlayerCount();
    // The expected figures are those of this player's own room. With four players split 3 and 1,
    // the first three see 3 each and the last sees 1.
    EXPECT_EQ(platform::FindAll<platform::realtime::TransformView>().size(),
              static_cast<std::size_t>(players))
        << name;
    EXPECT_THAT(RecordUsers(name), SizeIs(players)) << name;
    for (const std::string& other : names) {
      if (RoomOf(other) == RoomOf(name)) {
        EXPECT_EQ(RecordUsers(other), RecordUsers(name)) << name << other;
      }
    }
  }
}

TEST_F(SessionWorldTest, AServerThatGoesAwayBringsThePopUpAndTheMenu) {
  Arrive("ann");
  ASSERT_TRUE(WaitInRoom("ann"));
  world.Server().Stop();
  world.Wait(12);
  world.Player("ann");
  EXPECT_EQ(platform::Scenes::Current(), "Menu");
  // The news, unseen until this first visit of the menu, may open above it.
  const std::vector<UI::Messages::InfoPopUP*> popUps = platform::FindAll<UI::Messages::InfoPopUP>();
  EXPECT_TRUE(std::ranges::any_of(popUps, [](const auto* popUp) {
    return popUp->headerField && popUp->headerField->text == "Connection Error";
  }));
  EXPECT_FALSE(MultiplierMainManager::IsInRoom());
  // Each also accepts an empty list, so these errors may occur but need not.
  EXPECT_THAT(world.Player("ann").TakeErrors(),
              testing::Each(testing::AnyOf(testing::HasSubstr("Couldn't connect to server"),
                                           testing::HasSubstr("Result is null"))))
      << "the menu asks for the boards, which the outage cannot answer";
}

TEST_F(SessionWorldTest, PlayersOfALowRankPlayAlone) {
  rank = -1;
  Arrive("ann");
  ASSERT_TRUE(WaitInRoom("ann"));
  Arrive("bob");
  ASSERT_TRUE(WaitInRoom("bob"));
  EXPECT_NE(RoomOf("bob"), RoomOf("ann"));
}

TEST_F(SessionWorldTest, OfflinePlayTakesTheSamePath) {
  world.Player("ann");
  MultiplierMainManager::SetOnlineAvailable(false);
  MultiplierMainManager::ConnectToLobby([this](const platform::Value&) { inLobby["ann"] = true; }, {});
  ASSERT_TRUE(WaitInRoom("ann"));
  EXPECT_TRUE(Connection("ann").OfflineMode());
  EXPECT_TRUE(MultiplierMainManager::IsMaster());
  EXPECT_THAT(RoomOf("ann"), testing::StartsWith("ofline_"));
  EXPECT_THAT(RecordUsers("ann"), SizeIs(1));
  EXPECT_EQ(MultiplierMainManager::CurrentRoomMaxPlayers(), MultiplierMainManager::MaxRoomPlayers());
}

}  // namespace
}  // namespace session_test

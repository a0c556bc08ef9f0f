/*
 * Plays whole races between several simulated games and checks the rules of winning, watching,
 * joining and leaving on more than one screen. AtTheStart brings the players into one room and
 * waits until the race runs; the tests then let time pass, finish or quit players, and compare the
 * copies of the record. World time is stepped by the tests, so finish times follow from the waits.
 * Texts are read from the game selected last, so the order of calls such as Listed, Info and
 * world.Player matters. A second group covers the LastAlive win condition and the text form of a
 * record.
 */
#include <algorithm>

#include "platform/realtime/views/network_view.h"
#include "platform/ui/screen_reader.h"
#include "race_world.h"

namespace race_test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class RaceRules : public RaceWorldTest {
 protected:
  /// Players who come in one after the other, with the first the master, at the start of a race.
  void AtTheStart(const std::vector<std::string>& names) {
    Race(names.front());
    world.Step(2);
    EXPECT_THAT(platform::VisibleTexts(), testing::IsSupersetOf(std::vector<std::string>{
                                              "Waiting for racers", "1 here, 2 needed", Name(names.front())}))
        << "alone, the racer sees its own row";
    // The first name goes through Race a second time here. By then firstRoom is set, so that
    // launch asks for the room it was in, and the others ask for the same one.
    for (const std::string& name : names) Race(name);
    ASSERT_TRUE(WaitForState(names.back(), RaceState::Started));
    ASSERT_EQ(Info(names.front()).state, RaceState::Started);
  }

  // Calls the remote method straight on the network view, past the manager's own logic, so a test
  // can send what an honest game would not. The target is Others, so the sender's own copy stays
  // as it is.
  void Forge(const std::string& name, const std::string& method, const platform::Json::Array& arguments) {
    Manager(name).Object().Get<platform::realtime::NetworkView>()->Call(
        method, platform::realtime::RpcTarget::Others, arguments);
  }
};

TEST_F(RaceRules, TheFirstFinisherWinsAndBothScreensKeepTheSameOrder) {
  AtTheStart({"ann", "bob"});
  const std::string ann = Name("ann");
  const std::string bob = Name("bob");
  // Starts as true, so that false at the end proves that the event came and carried a loss.
  bool bobWon = true;
  Manager("bob").ifWin.AddListener(nullptr, [&](const bool& won) { bobWon = won; });

  world.Wait(2);
  Finish("ann");
  EXPECT_EQ(Info("ann").state, RaceState::FirstFinished);
  EXPECT_TRUE(Manager("ann").spectatorModeEnabled) << "the winner watches the others";
  // Gives the finish time to reach bob's copy. It also adds to bob's own time: 2 s and 0.5 s make
  // the 2.5 expected for him below.
  world.Wait(0.5);
  EXPECT_THAT(Listed("bob"), ElementsAre(ann + "*:2.0", bob));
  // Listed has just selected bob, so these texts are from his screen. With two racers listed and
  // ann's time known, one "-.-" is left, which is bob's own.
  EXPECT_THAT(platform::VisibleTexts(), testing::Contains(ann + " finished first"));
  EXPECT_EQ(std::ranges::count(platform::VisibleTexts(), "-.-"), 1) << "the finisher's time shows at once";
  world.Player("ann");
  EXPECT_EQ(std::ranges::count(platform::VisibleTexts(), "-.-"), 1);

  Finish("bob");
  EXPECT_FALSE(bobWon);
  EXPECT_EQ(Info("bob").state, RaceState::WaitingMinPlayers) << "the last racer ends the race at once";
  EXPECT_EQ(Info("bob").SpectatorsCount, 0) << "and races the next one";
  EXPECT_FALSE(Manager("bob").spectatorModeEnabled);
  world.Wait(0.5);
  EXPECT_EQ(Listed("ann"), Listed("bob"));
  // The new phase has taken away ann's "*", but the times of the last race stay in the record and
  // still set the order.
  EXPECT_THAT(Listed("ann"), ElementsAre(ann + ":2.0", bob + ":2.5"));

  ASSERT_TRUE(WaitForState("ann", RaceState::Started));
  EXPECT_EQ(Info("ann").SpectatorsCount, 0);
  EXPECT_FALSE(Manager("ann").spectatorModeEnabled);
}

TEST_F(RaceRules, AMasterWhoWinsRacesTheNextOneWhenTheFinishPhaseRunsOut) {
  AtTheStart({"ann", "bob"});
  Finish("ann");
  ASSERT_TRUE(Manager("ann").spectatorModeEnabled);
  // Bob does not finish here, so the phase has to end by its own clock, within the 10 s allowed.
  ASSERT_TRUE(WaitForState("ann", RaceState::Waiting, 10));
  EXPECT_FALSE(Manager("ann").spectatorModeEnabled) << "no longer watching";
  EXPECT_THAT(platform::VisibleTexts(), testing::Not(testing::Contains("Watching the race")));
  ASSERT_TRUE(WaitForState("ann", RaceState::Started));
  EXPECT_EQ(Info("ann").SpectatorsCount, 0);
}

TEST_F(RaceRules, APlayerWhoComesBetweenRacesRacesTheNext) {
  AtTheStart({"ann", "bob"});
  Finish("ann");
  Finish("bob");
  Race("cid");
  EXPECT_EQ(RoomOf("cid"), RoomOf("ann"));
  ASSERT_TRUE(WaitForState("cid", RaceState::Started));
  EXPECT_THAT(Listed("cid"), SizeIs(3));
  EXPECT_EQ(Info("cid").SpectatorsCount, 0);
}

TEST_F(RaceRules, APlayerWhoComesInTheFinishPhaseIsToldItRacesTheNext) {
  AtTheStart({"ann", "bob"});
  Finish("ann");
  Race("cid");
  // The room can be entered again once somebody has finished; while the race state is still
  // Started, a newcomer lands in another room.
  ASSERT_EQ(RoomOf("cid"), RoomOf("ann"));
  world.Wait(0.5);
  EXPECT_TRUE(Info("cid").participants.back().spectator) << "listed to watch";
  world.Player("cid");
  EXPECT_THAT(platform::VisibleTexts(), testing::Contains("This race is on: you race the next one"));
  world.Player("bob");
  // Bob was in the race from its start, so the notice for newcomers must not appear for him.
  EXPECT_THAT(platform::VisibleTexts(),
              testing::Not(testing::Contains(testing::HasSubstr("This race is on"))));
}

TEST_F(RaceRules, NobodyCanJoinARaceThatRuns) {
  AtTheStart({"ann", "bob"});
  Race("cid");
  EXPECT_NE(RoomOf("cid"), RoomOf("ann"));
  EXPECT_EQ(Info("cid").state, RaceState::WaitingMinPlayers) << "alone in a room of its own";
}

TEST_F(RaceRules, OnlyTheMasterSendsTheRecordAndAPlayerFinishesOnlyItself) {
  AtTheStart({"ann", "bob"});
  const int annId = Info("ann").participants.front().id;
  // Bob claims a finish for ann's id, and in the next call sends a whole record although ann is
  // the master. Ann's copy must keep its state and both participants.
  Forge("bob", "UserFinished", {annId, 1.0f});
  Forge("bob", "UpdateRaceInfo", {R"({"participants": [], "state": 4})"});
  world.Wait(0.5);
  EXPECT_EQ(Info("ann").SpectatorsCount, 0);
  EXPECT_EQ(Info("ann").state, RaceState::Started);
  EXPECT_THAT(Info("ann").participants, SizeIs(2)) << "a record from another than the master is refused";
}

TEST_F(RaceRules, AFinishOutsideARaceCountsNothing) {
  Race("ann");
  Race("bob");
  ASSERT_TRUE(WaitForState("ann", RaceState::Waiting));
  // Starts as true, so that false shows that onRestart was raised even though the finish did not
  // count.
  bool restarted = true;
  Manager("ann").onRestart.AddListener(nullptr, [&](const bool& value) { restarted = value; });
  Finish("ann");
  EXPECT_FALSE(restarted);
  // The same finish is now sent past the local check, with bob's own id, so it is the receiving
  // master that has to refuse it.
  Forge("bob", "UserFinished", {Info("bob").participants.back().id, 1.0f});
  world.Wait(0.5);
  EXPECT_EQ(Info("ann").SpectatorsCount, 0);
}

TEST_F(RaceRules, ARaceWhoseLastRacerLeavesStartsAgain) {
  AtTheStart({"ann", "bob", "cid"});
  Finish("ann");
  // By now cid's copy has left Started for the finish phase. Without this pause the wait below
  // could be met by the old race.
  world.Wait(0.5);
  world.Player("bob").Quit();
  ASSERT_TRUE(WaitForState("cid", RaceState::Started)) << "ann and cid, back to waiting, race again";
  EXPECT_EQ(Info("ann").SpectatorsCount, 0);
}

TEST_F(RaceRules, WhenTheMasterQuitsTheRaceGoesOn) {
  AtTheStart({"ann", "bob", "cid"});
  // Ann came in first and is the master, so another game has to take over the running race,
  // including the end of its finish phase.
  world.Player("ann").Quit();
  world.Wait(3);
  ASSERT_THAT(Info("bob").participants, SizeIs(2)) << "ann is gone";
  EXPECT_EQ(Info("bob").state, RaceState::Started);
  Finish("bob");
  ASSERT_TRUE(WaitForState("cid", RaceState::Waiting, 10)) << "bob and cid race the next race";
  ASSERT_TRUE(WaitForState("cid", RaceState::Started));
  world.Wait(0.5);
  EXPECT_EQ(Info("bob").state, RaceState::Started);
}

}  // namespace
}  // namespace race_test

namespace race_test {
namespace {

class LastAliveRules : public RaceWorldTest {
 protected:
  // The rules are read when a player launches, so setting them in the constructor is early enough
  // for all players of the test.
  LastAliveRules() { raceRules = R"({"waiting": 4, "ready": 2, "winCondition": "LastAlive"})"; }
};

TEST_F(LastAliveRules, TheLastOneStandingWinsWithTheTimeOfTheLastFall) {
  for (const std::string name : {"ann", "bob", "cid"}) Race(name);
  ASSERT_TRUE(WaitForState("cid", RaceState::Started));
  std::vector<bool> cidWon;
  Manager("cid").ifWin.AddListener(nullptr, [&](const bool& won) { cidWon.push_back(won); });

  // Ann falls after 1 s and bob after 2 s. Cid, who does not finish at all, is given bob's 2 s as
  // the winning time.
  world.Wait(1);
  world.Player("ann");
  RaceGameManager::LocalFinished();
  EXPECT_TRUE(Manager("ann").spectatorModeEnabled);
  world.Wait(1);
  world.Player("bob");
  RaceGameManager::LocalFinished();
  world.Wait(0.5);
  // The comma first selects cid's game, since LocalUser answers for the selected player.
  const std::string cid = (world.Player("cid"), MultiplierSystem::MultiplierMainManager::LocalUser().name);
  for (const std::string name : {"ann", "bob", "cid"}) {
    EXPECT_EQ(Info(name).state, RaceState::Waiting) << name;
    EXPECT_EQ(Info(name).participants.front().name, cid) << name;
    EXPECT_NEAR(Info(name).participants.front().lastTime, 2, 0.05) << name;
  }
  // The list must hold exactly one true: a second event, or a loss before the win, would fail
  // here.
  EXPECT_THAT(cidWon, ElementsAre(true));
  EXPECT_FALSE(Manager("ann").spectatorModeEnabled) << "back in the waiting phase";
  world.Player("ann");
  EXPECT_THAT(platform::VisibleTexts(), testing::Contains(cid + " is the last one standing"))
      << "who watched";
  world.Player("bob");
  EXPECT_THAT(platform::VisibleTexts(), testing::Contains(testing::StartsWith("Your time")))
      << "who fell last";
  world.Player("cid");
  EXPECT_THAT(platform::VisibleTexts(), testing::Contains(testing::StartsWith("You won!")));
}

TEST(RaceRecord, GoesOutWithTheSendersCountdownAndIsReadByItsKeys) {
  // Both participants have id 3 on purpose: a player and a bot may share an id, and Find tells
  // them apart by the bot flag.
  MultiplierSystem::RaceRecord::RaceInfo info{
      .participants = {{.id = 3, .name = "Ann", .lastTime = 0.05f},
                       {.id = 3, .name = "Bot", .lastTime = 4, .isBot = true}},
      .state = MultiplierSystem::RaceRecord::RaceState::Started,
      ._startTime = 10,
      ._raceTimer = 13};
  // At time 15 with a waiting time of 4, the time left is 10 + 4 - 15 = -1 and the racing time is
  // 15 - 13 = 2.
  const std::string text = info.ToText(15, 4);
  EXPECT_EQ(
      text,
      R"({"lastWinner":null,"lastWinnerTime":0.0,"participants":[{"id":3,"name":"Ann","spectator":false,)"
      R"("lastTime":0.05,"isBot":false},{"id":3,"name":"Bot","spectator":false,"lastTime":4.0,"isBot":true}],)"
      R"("state":2,"_startTime":10.0,"_raceTimer":13.0,"SpectatorsCount":0,"TimeLeftToStart":-1.0,"RacingTime":2.0})");
  info.SortParticipants(false);
  EXPECT_EQ(info.participants.front().name, "Bot") << "0.05 s is no time, and sorts last";
  auto read = MultiplierSystem::RaceRecord::RaceInfo::FromText(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Find(3, true)->name, "Bot");
  EXPECT_EQ(read->_raceTimer, 13);
}

}  // namespace
}  // namespace race_test

/*
 * Runs whole rooms of simulated players and checks how bots fill them, look and move alike in each
 * game, give way to players and pass to another master. Bots are driven in the master's game,
 * while the other games hold copies that follow its stream; tests therefore change the master's
 * bot and look at another player's. Counts follow from the room's capacity less its players. The
 * helpers switch the current player, so direct calls on singletons depend on the helper or
 * world.Player call before them.
 */
#include <algorithm>
#include <set>

#include "bot_world.h"
#include "gameplay/character/states/states_controller.h"
#include "gameplay/play/spectator_target.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "race/bots/ai_main.h"
#include "race/bots/ai_scene_controller.h"
#include "session/multiplier_main_manager.h"

namespace race_test {
namespace {

using MultiplierSystem::MultiplierMainManager;
using testing::SizeIs;

TEST_F(BotWorldTest, ALonePlayerOfflineGetsABotEveryTwoSecondsUntilTheRoomIsFull) {
  Offline("ann");
  ASSERT_TRUE(WaitInRoom("ann"));
  const int capacity = MultiplierMainManager::CurrentRoomMaxPlayers();
  ASSERT_TRUE(WaitForBots("ann", 1, 3));
  // Just over the two seconds between bots, so exactly one more has come.
  world.Wait(2.1);
  EXPECT_THAT(Bots("ann"), SizeIs(2));
  ASSERT_TRUE(WaitForBots("ann", capacity - 1, 2.1 * capacity));
  // Time enough for two more bots, which would show if the limit did not hold.
  world.Wait(5);
  EXPECT_THAT(Bots("ann"), SizeIs(capacity - 1)) << "a place stays for the player";
  EXPECT_THAT(BotRacers("ann"), SizeIs(capacity - 1)) << "each races under a name";
}

TEST_F(BotWorldTest, BotsWaitForTheRaceOfTheirRoom) {
  Offline("ann");
  ASSERT_TRUE(WaitInRoom("ann"));
  // Takes the race away while the room stays, so that only the missing race can hold the bots
  // back.
  Manager("ann").raceInfo.reset();
  const std::size_t before = Bots("ann").size();
  // Two bots would come in this time if they did not wait for a race.
  world.Wait(4);
  EXPECT_THAT(Bots("ann"), SizeIs(before)) << "no race to list them in yet";
  world.Player("ann");
  RaceGameManager::TryJoinRace();
  ASSERT_TRUE(WaitForBots("ann", static_cast<int>(before) + 2, 6));
  // The number is 2, not before + 2: only the bots that came after the race was joined are
  // expected in it.
  EXPECT_THAT(BotRacers("ann"), SizeIs(2)) << "each one that came races";
}

TEST_F(BotWorldTest, EveryClientSeesTheSameBotsMoveAndALateJoinerToo) {
  Race("ann");
  ASSERT_TRUE(WaitForBots("ann", 2, 6));
  Race("bob");
  world.Wait(6);
  ASSERT_EQ(Bots("bob"), Bots("ann"));
  Race("cid");
  world.Wait(1);
  ASSERT_EQ(Bots("cid"), Bots("ann")) << "the late joiner gets the bots that the room has";
  EXPECT_EQ(BotRacers("cid"), BotRacers("ann"));
  EXPECT_EQ(BotRacers("bob"), BotRacers("ann"));
  std::set<std::string> outfits;
  for (const int id : Bots("ann")) {
    outfits.insert(Outfit("ann", id));
    EXPECT_EQ(Outfit("cid", id), Outfit("ann", id)) << "bot " << id << " wears the same for all";
    EXPECT_EQ(Outfit("bob", id), Outfit("ann", id)) << "bot " << id;
  }
  EXPECT_GT(outfits.size(), 1u) << "each draws its own from the catalogue";
  // The outfit checks leave another player selected, and the labels have to be searched in cid's
  // scene.
  world.Player("cid");
  std::vector<std::string> labels;
  for (const platform::Text* text : platform::FindObject("Labels")->GetAllBelow<platform::Text>())
    labels.push_back(text->text);
  EXPECT_THAT(labels, testing::IsSupersetOf(BotRacers("ann"))) << "each one's name floats over it";

  const int bot = Bots("ann").front();
  const platform::Vec3 before = Place("ann", bot);
  world.Wait(3);
  EXPECT_GT(glm::distance(Place("ann", bot), before), 0.5f) << "it wanders";
  for (const std::string name : {"bob", "cid"}) {
    // The copies trail the master by the stream's delay, so they need only be near, not equal.
    for (const int id : Bots("ann"))
      EXPECT_LT(glm::distance(Place(name, id), Place("ann", id)), 1.5f) << name << "'s copy of " << id;
  }
}

TEST_F(BotWorldTest, ACopyOfABotLivesByTheMastersStream) {
  Race("ann");
  ASSERT_TRUE(WaitForBots("ann", 1, 3));
  // The wait above leaves ann selected, so this switches off the joining of bots in her game, the
  // master's.
  AI::ai_SceneController::Instance()->SetCanJoinBot(false);
  Race("bob");
  world.Wait(2);
  const int id = Bots("ann").front();
  ASSERT_EQ(Bots("bob"), Bots("ann"));
  const float velocity = Bot("ann", id).Velocity();
  EXPECT_NEAR(Bot("bob", id).Velocity(), velocity, 1) << "as of the last stream";

  // Set in ann's game only; bob's copy can learn of it only through the stream.
  Bot("ann", id).SetIsFinished(true);
  world.Wait(0.5);
  AI::ai_Controller& copy = Bot("bob", id);
  EXPECT_TRUE(copy.IsFinished());
  EXPECT_EQ(copy.States->GetState(Gameplay::StatesController::StateType::Reactions), "death");
  EXPECT_FALSE(copy.Object().Get<Gameplay::SpectatorTarget>()->Available)
      << "nobody watches a bot that is out";

  // Leaving the ground first makes the next call a landing, which lifts the copy from -0.5 to 0.
  // The second call finds it already on the ground and must leave it at 0.5. No frame runs in
  // between, so the stream cannot move the copy.
  copy.SetIsOnGround(false);
  copy.Object().SetPosition({0, -0.5f, -2});
  copy.SetIsOnGround(true);
  EXPECT_NEAR(copy.Object().Position().y, 0, 1e-4f) << "a copy that lands is put on the ground";
  copy.Object().SetPosition({0, 0.5f, -2});
  copy.SetIsOnGround(true);
  EXPECT_NEAR(copy.Object().Position().y, 0.5f, 1e-4f) << "one that stood already stays";
}

TEST_F(BotWorldTest, APlayerWhoComesIntoAFullRoomTakesThePlaceOfOneBotOnly) {
  Race("ann");
  const int capacity = MultiplierMainManager::CurrentRoomMaxPlayers();
  ASSERT_TRUE(WaitForBots("ann", capacity - 1, 2.1 * capacity));
  Race("bob");
  world.Wait(1);
  // Two players now share the room, so capacity - 2 bots fill the rest.
  EXPECT_THAT(Bots("ann"), SizeIs(capacity - 2));
  EXPECT_EQ(Bots("bob"), Bots("ann"));
  EXPECT_THAT(BotRacers("bob"), SizeIs(capacity - 2));

  world.Player("ann");
  // Adds a bot by hand to a full room: with two players and capacity - 1 bots it is one over, so
  // one bot has to go.
  ASSERT_TRUE(MultiplierMainManager::MPInstantiate("AI/BotPrefabs/Runner", {}, {}, 0, true));
  AI::ai_SceneController::Instance()->SetCanJoinBot(false);
  world.Step();
  AI::ai_Main::PlayerJoined();
  // Called again before a frame runs, while the first removal may still be under way. Taking a
  // second bot would leave capacity - 3.
  AI::ai_Main::PlayerJoined();
  world.Wait(1);
  EXPECT_THAT(Bots("ann"), SizeIs(capacity - 2)) << "a bot on its way out is not taken away twice";
  EXPECT_EQ(Bots("bob"), Bots("ann"));
}

TEST_F(BotWorldTest, WhenTheMasterQuitsTheBotsGoOnUnderTheNextAndTheRoundEnds) {
  Race("ann");
  ASSERT_TRUE(WaitForBots("ann", 1, 3));
  Race("bob");
  Race("cid");
  ASSERT_TRUE(WaitForState("cid", RaceState::Started, 45));
  const std::vector<int> bots = Bots("ann");
  world.Player("ann").Quit();
  world.Wait(3);
  // The comma selects the player first and then asks that game whether it is the master. Either of
  // the two may take over, so the test finds out which.
  const std::string master = (world.Player("bob"), MultiplierMainManager::IsMaster()) ? "bob" : "cid";
  const std::string other = master == "bob" ? "cid" : "bob";
  ASSERT_TRUE((world.Player(master), MultiplierMainManager::IsMaster()));
  // A superset, because the new master may have brought in more bots since the list was taken.
  EXPECT_THAT(Bots(master), testing::IsSupersetOf(bots));
  EXPECT_EQ(Bots(other), Bots(master));
  EXPECT_EQ(Info(other).state, RaceState::Started);
  const auto bringsBots = [&](const std::string& name) {
    world.Player(name);
    return platform::FindObject("BotSpawner")->Get<AI::ai_SceneController>()->CanJoinBot();
  };
  EXPECT_TRUE(bringsBots(master)) << "the master who took over brings bots in";
  EXPECT_FALSE(bringsBots(other));

  const platform::Vec3 before = Place(master, bots.front());
  world.Wait(3);
  EXPECT_GT(glm::distance(Place(master, bots.front()), before), 0.5f) << "the new master moves the bots";
  EXPECT_THAT(BotRacers(other), SizeIs(Bots(master).size())) << "the bots race on";
  for (const int id : Bots(master)) {
    AI::ai_Controller& bot = Bot(master, id);
    // Moves only the master's bots off the floor; that the other game also sees them out shows
    // that the news travels. Those already out are left alone.
    if (!bot.IsFinished()) bot.Object().SetPosition({30, 0, 0});
  }
  world.Wait(3);
  for (const int id : Bots(master)) EXPECT_TRUE(Bot(other, id).IsFinished()) << id << " fell on every screen";
  // Ann has quit and the bots are out, which leaves bob and cid.
  EXPECT_EQ(Info(other).ActiveRacersCount(), 2);

  world.Player(master);
  // Of the two active racers one drops out, and one left meets the LastAlive condition.
  RaceGameManager::LocalFinished();
  ASSERT_TRUE(WaitForState(other, RaceState::Waiting, 5)) << "the last one standing ends the round";
  const std::string survivor = (world.Player(other), MultiplierMainManager::LocalUser().name);
  EXPECT_EQ(Info(master).participants.front().name, survivor);
  world.Wait(1);
  for (const int id : Bots(master)) {
    EXPECT_FALSE(Bot(other, id).IsFinished()) << id << " is back for the next round";
    // Above -1 means back on the floor, not still falling or lying below.
    EXPECT_GT(Place(other, id).y, -1);
  }
}

}  // namespace
}  // namespace race_test

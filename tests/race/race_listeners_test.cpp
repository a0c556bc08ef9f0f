/*
 * Drives a race record by hand and checks two of its followers: a listener that fires actions per
 * state, and a participant that fills itself from a text record. Enter writes the state and runs
 * two frames, so the expected counts in the first test are counts of frames. The second test feeds
 * the bot unreadable and readable text and watches its name event.
 */
#include "race/rules/race_game_manager.h"
#include "race/rules/race_participant.h"
#include "support/app_test.h"

namespace MultiplierSystem {
namespace {

using RaceRecord::RaceState;

/// A race record that the test moves by hand, with a listener that counts its actions.
class RaceListeners : public support::AppTest {
 protected:
  void SetUp() override {
    manager = Spawn(R"({"components": {"RaceGameManager": {}}})").Get<RaceGameManager>();
    Step();
  }

  void Enter(RaceState state) {
    // The record is made once and then kept, so entering the same state again is no change of
    // state for the listener.
    if (!manager->raceInfo) manager->raceInfo.emplace();
    manager->raceInfo->state = state;
    Step(2);
  }

  RaceGameManager* manager = nullptr;
};

TEST_F(RaceListeners, ActionsFireOnEnteringAPhaseOrOnEachFrameOfItAndARestartIsToldOnce) {
  RaceStateListener& listener = *Spawn(R"({"components": {"RaceStateListener": {"states": [
      {"state": "Started"}, {"state": "Started", "loop": true}, {"state": "Waiting", "loop": true}]}}})")
                                     .Get<RaceStateListener>();
  int started = 0, startedLoop = 0, waiting = 0, restarts = 0;
  listener.states[0].action.AddListener(nullptr, [&] { ++started; });
  listener.states[1].action.AddListener(nullptr, [&] { ++startedLoop; });
  listener.states[2].action.AddListener(nullptr, [&] { ++waiting; });
  listener.restartRaceAction.AddListener(nullptr, [&] { ++restarts; });

  Enter(RaceState::Preparing);
  EXPECT_EQ(listener.relaunchState, RaceStateListener::RelaunchState::WaitingForStart)
      << "no action, no tracking";
  Enter(RaceState::Waiting);
  // The Waiting entry loops, so it fires in both of the frames that Enter steps.
  EXPECT_EQ(waiting, 2);
  EXPECT_EQ(restarts, 0) << "no race has run yet";
  Enter(RaceState::Started);
  EXPECT_EQ(started, 1);
  // Two entries name Started. In the first frame the one without loop fires, in the second the
  // looping one, which gives one call each.
  EXPECT_EQ(startedLoop, 1) << "the later entry fires in the frames that the first one passes over";
  Enter(RaceState::Waiting);
  // Staying in Waiting for two more frames must not report the restart again.
  Enter(RaceState::Waiting);
  EXPECT_EQ(restarts, 1);
  Enter(RaceState::Started);
  EXPECT_EQ(started, 2);
}

TEST_F(RaceListeners, ABotIsListedOnlyByTheMasterAndAnUnreadableRecordIsPassedOver) {
  RaceParticipant& bot =
      *Spawn(R"({"components": {"RaceParticipant": {"isBot": true}}})").Get<RaceParticipant>();
  std::vector<std::string> names;
  bot.onInitialized.nameEvent.AddListener(nullptr, [&](const std::string& name) { names.push_back(name); });
  Enter(RaceState::Started);
  EXPECT_EQ(bot.Initialize(), "null") << "outside a room this client is no master";
  bot.InitializeFromString("null");
  bot.InitializeFromString("{broken");
  EXPECT_FALSE(bot.info);
  bot.ClearInfo();
  bot.InitializeFromString(R"({"id": 7, "name": "Kip", "isBot": true})");
  // One name in the list means that neither "null" nor the broken text raised the event.
  EXPECT_THAT(names, testing::ElementsAre("Kip"));
  EXPECT_EQ(bot.info->id, 7);
}

}  // namespace
}  // namespace MultiplierSystem

/*
 * Checks how a display manager turns a race record into visible groups and filled text fields.
 * SetUp spawns the race manager with a waiting time of 10 and a small HUD whose displays are
 * configured per race state. Enter then swaps in a new record and steps a frame, and the tests
 * read the result through Hud and Shown.
 */
#include "platform/ui/text.h"
#include "race/display/race_display_manager.h"
#include "race/rules/race_game_manager.h"
#include "support/app_test.h"

namespace MultiplierSystem {
namespace {

using RaceRecord::RaceState;

class RaceDisplay : public support::AppTest {
 protected:
  void SetUp() override {
    manager = Spawn(R"({"components": {"RaceGameManager": {"raceWaitingTime": 10}}})").Get<RaceGameManager>();
    // Entries of one state may share a field. For Count the first entry clears it and writes
    // "Racers", and the second has no clearBeforeEdit, so its value follows after the separator:
    // "Racers 2/2".
    Spawn(R"({"name": "Hud", "components": {"RaceDisplayManager": {"displays": [
        {"state": "Waiting", "onActivate": "Waiting:Object.SetActive", "dataTypes": [
          {"dataType": "None", "clearBeforeEdit": true, "format": "Racers", "field": "Count"},
          {"dataType": "ActivePlayers", "separator": " ", "format": "{0}/{1}", "field": "Count"},
          {"dataType": "TimeToStart", "clearBeforeEdit": true, "format": "{0:0}", "field": "Timer"},
          {"dataType": "Winner", "clearBeforeEdit": true, "format": "{0} won", "field": "Winner"}]},
        {"state": "WaitingMinPlayers", "dataTypes": [
          {"dataType": "TimeToStart", "clearBeforeEdit": true, "format": "{0:0}", "field": "Timer"}]},
        {"state": "FirstFinished", "dataTypes": [
          {"dataType": "Winner", "clearBeforeEdit": true, "format": "{0} won", "field": "Winner"}]}]}},
      "children": [{"name": "Waiting", "components": {"Text": {}}}, {"name": "Timer", "components": {"Text": {}}},
                   {"name": "Count", "components": {"Text": {}}},
                   {"name": "Winner", "components": {"Text": {}}}]})");
    Step();
    // The group starts switched off, so that finding it active later proves that the Waiting
    // state's onActivate ran.
    Hud().SetActive(false);
  }

  platform::SceneObject& Hud() { return *platform::FindObject("Hud")->Find("Waiting"); }
  std::string Shown(const std::string& name) {
    return platform::FindObject("Hud")->Find(name)->Get<platform::Text>()->text;
  }

  void Enter(RaceState state, std::vector<RaceRecord::Participant> participants) {
    // The start time is the present moment, so the countdown is still at its full 10 when the
    // Timer text is read one frame later.
    manager->raceInfo = RaceRecord::RaceInfo{
        .participants = std::move(participants), .state = state, ._startTime = RaceGameManager::Now()};
    Step();
  }

  RaceGameManager* manager = nullptr;
};

TEST_F(RaceDisplay, APhaseShowsItsGroupAndFillsItsTextsWithTheValuesOfTheMoment) {
  Enter(RaceState::Waiting,
        {{.id = 5, .name = "Kip", .lastTime = 12, .isBot = true}, {.id = 6, .name = "Ann"}});
  EXPECT_TRUE(Hud().Active());
  EXPECT_EQ(Shown("Count"), "Racers 2/2") << "a fixed text, and the count after it";
  EXPECT_EQ(Shown("Timer"), "10");
  EXPECT_EQ(Shown("Winner"), "Kip won") << "the winner of the last race";

  // The Waiting group has to go off again on leaving its state, and the Timer has to lose the "10"
  // written before.
  Enter(RaceState::WaitingMinPlayers, {{.id = 6, .name = "Ann"}});
  EXPECT_FALSE(Hud().Active());
  EXPECT_EQ(Shown("Timer"), "") << "no countdown while too few are there";

  // The winner is found although he is a bot and already listed as a spectator.
  Enter(RaceState::FirstFinished,
        {{.id = 5, .name = "Kip", .spectator = true, .lastTime = 3, .isBot = true}});
  EXPECT_EQ(Shown("Winner"), "Kip won");
}

}  // namespace
}  // namespace MultiplierSystem

#include <algorithm>
#include <map>
#include <set>

#include "platform/ui/screen_reader.h"
#include "race_world.h"

namespace race_test {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// What each game showed of the race phases, in order, with repeats folded.
class RaceAgreement : public RaceWorldTest {
 protected:
  /// Steps the world for so long, noting on each frame what every named game shows.
  void Watch(const std::vector<std::string>& names, double seconds) {
    (void)world.WaitUntil(
        [&] {
          for (const std::string& name : names) Note(name);
          return false;
        },
        seconds);
  }

  /// Steps until every named game has a race running, noting what each shows meanwhile.
  [[nodiscard]] bool WatchUntilAllRace(const std::vector<std::string>& names) {
    return world.WaitUntil(
        [&] {
          for (const std::string& name : names) Note(name);
          return std::ranges::all_of(
              names, [&](const std::string& name) { return Info(name).state == RaceState::Started; });
        },
        40);
  }

  /// Notes the phases that came on screen since the last frame.
  void Note(const std::string& name) {
    world.Player(name);
    std::set<std::string> now;
    for (const std::string& text : platform::VisibleTexts()) {
      if (text.starts_with("The race starts in")) now.insert("countdown");
      if (text == "GO!") now.insert("go");
      if (text.ends_with(" finished first")) now.insert("first " + text.substr(0, text.size() - 15));
      if (text.starts_with("You won!")) now.insert("won");
    }
    for (const std::string& phase : now)
      if (!shown[name].contains(phase)) phases[name].push_back(phase);
    shown[name] = now;
  }

  /// Two races in a row; the master leaves while the second runs, and the first to finish wins each.
  void TwoRacesWithTheMasterLeaving(const platform::realtime::MemoryNetwork::Conditions& network = {}) {
    const std::vector<std::string> all{"ann", "bob", "cid"};
    for (const std::string& name : all) Race(name);
    ASSERT_EQ(RoomOf("cid"), RoomOf("ann"));
    world.Server().SetConditions(network);
    const std::string bob = Name("bob");
    const std::string cid = Name("cid");
    ASSERT_TRUE(WatchUntilAllRace(all));
    Watch(all, 2);
    Finish("bob");
    Watch(all, 1);
    Finish("cid");
    Finish("ann");
    ASSERT_TRUE(WatchUntilAllRace(all));
    Watch(all, 2);
    world.Player("ann").Quit();
    const std::vector<std::string> left{"bob", "cid"};
    Watch(left, 2);
    Finish("cid");
    Watch(left, 1);
    Finish("bob");
    Watch(left, 8);
    for (const std::string& name : left) {
      ASSERT_EQ(Info(name).state, RaceState::Started) << name << " races a third time";
      EXPECT_EQ(Info(name).participants.front().name, cid) << name;
    }
    EXPECT_THAT(phases["ann"], ElementsAre("countdown", "go", "first " + bob, "countdown", "go"));
    EXPECT_THAT(phases["bob"],
                ElementsAre("countdown", "go", "won", "countdown", "go", "first " + cid, "countdown", "go"));
    EXPECT_THAT(phases["cid"],
                ElementsAre("countdown", "go", "first " + bob, "countdown", "go", "won", "countdown", "go"));
  }

  std::map<std::string, std::vector<std::string>> phases;
  std::map<std::string, std::set<std::string>> shown;
};

TEST_F(RaceAgreement, EveryGameShowsEachPhaseAndTheSameWinnerWhenTheMasterLeaves) {
  TwoRacesWithTheMasterLeaving();
}

TEST_F(RaceAgreement, SoDoesEveryGameOnALossyAndSlowNetwork) {
  TwoRacesWithTheMasterLeaving({.delay = 0.15, .loss = 0.1});
}

/// A second player's copy of a race whose countdown is long enough that the master sends nothing meanwhile.
class RaceCopy : public RaceAgreement {
 protected:
  RaceGameManager::RaceInfo& BobsCopy() {
    raceRules = R"({"waiting": 60, "ready": 2})";
    Race("ann");
    Race("bob");
    if (!WaitForState("bob", RaceState::Waiting)) throw std::runtime_error("bob never waits");
    return Info("bob");
  }
};

// Records that come in within one frame skip a phase: the group that the skipped phase shares stays on.
TEST_F(RaceCopy, APhasePassedWithinAFrameLeavesTheNextOneShown) {
  RaceGameManager::RaceInfo& info = BobsCopy();
  info.state = RaceState::FirstFinished;
  info._startTime = RaceGameManager::Now();
  world.Step(2);
  ASSERT_THAT(platform::VisibleTexts(), Contains(testing::StartsWith("The race ends in")));
  info.state = RaceState::Waiting;
  world.Step(2);
  EXPECT_THAT(platform::VisibleTexts(), Contains(testing::StartsWith("The race starts in")));
}

// The start signal lasts a second of each game's own, however late the start reached it.
TEST_F(RaceCopy, AStartThatArrivesLateStillSaysGo) {
  RaceGameManager::RaceInfo& info = BobsCopy();
  info.state = RaceState::Started;
  info._startTime = RaceGameManager::Now() - 70;
  info._raceTimer = RaceGameManager::Now() - 2;
  world.Step(2);
  EXPECT_THAT(platform::VisibleTexts(), Contains("GO!"));
  world.Wait(1.2);
  EXPECT_THAT(platform::VisibleTexts(), testing::Not(Contains("GO!")));
}

}  // namespace
}  // namespace race_test

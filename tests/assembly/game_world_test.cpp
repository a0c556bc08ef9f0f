/*
 * Tests a simulated world in which several players each run their own game against one server.
 * Static calls such as Preferences and Time act on the player last selected through world.Player
 * or world.Restart, so the order of those calls decides whose data is read.
 */
#include "platform/scene/preferences.h"
#include "support/world/world_test.h"

namespace support {
namespace {

using namespace platform;

class GameWorldTest : public WorldTest {
 protected:
  GameWorldTest() { world.firstScene.clear(); }

  bool ServerAnswers() {
    const auto transfer =
        Service<HttpTransport>()->Start({.url = Slot<ServerAddress>().url + "/api/GetTime"});
    return world.WaitUntil([&] { return transfer->Poll(); }) && transfer->Response().Ok();
  }
};

TEST_F(GameWorldTest, PlayersKeepTheirOwnDataAcrossARestartAndAnOutage) {
  TestPlayer& ann = world.Player("ann");
  Preferences::Set("score", 7);
  Preferences::Flush();
  world.Player("bob");
  world.Step();
  EXPECT_FALSE(Preferences::Has("score"));

  world.Server().Stop();
  world.Restart(ann);
  EXPECT_EQ(Preferences::GetInt("score"), 7);
  EXPECT_FALSE(ServerAnswers());
  world.Server().Start();
  EXPECT_TRUE(ServerAnswers());
}

TEST_F(GameWorldTest, EachGameRunsAtItsOwnFrameRate) {
  world.Player("fast").Game().SetTargetFrameRate(60);
  world.Player("slow").Game().SetTargetFrameRate(25);
  world.Wait(10);
  // "slow" was named last, so its frames are read first: 10 seconds at 25 give 250, and at 60 they
  // give 600.
  EXPECT_NEAR(Time::Frame(), 250, 1);
  world.Player("fast");
  EXPECT_EQ(Time::Frame(), 600);
}

}  // namespace
}  // namespace support

/*
 * Checks how a spectator picks, keeps and replaces the player it watches, and how it swaps its
 * view. SetUp spawns three controllers and hooks their events, so the tests can read from watched
 * who was selected and from nobodyLeft how often no target was found.
 */
#include "gameplay/play/spectator_controller.h"
#include "platform/scene/scene_object.h"
#include "support/app_test.h"

namespace Gameplay {
namespace {

/// Three players, each of whom can watch the others.
class Spectating : public support::AppTest {
 protected:
  void SetUp() override {
    for (const int id : {11, 12, 13}) {
      SpectatorController& player = *Spawn(R"({"components": {"NetworkView": {"viewId": )" +
                                           std::to_string(id) + R"(}, "SpectatorController": {}}})")
                                         .Get<SpectatorController>();
      players.push_back(&player);
      // Only a change to selected is noted; being deselected leaves no trace. The id is captured
      // by value, since the loop variable is gone when the event comes.
      player.onSelectedChange.AddListener(nullptr, [this, id](const bool& on) {
        if (on) watched.push_back(id);
      });
      player.noTaretAction.AddListener(nullptr, [this](const bool&) { ++nobodyLeft; });
    }
    Step();
  }

  std::vector<SpectatorController*> players;
  std::vector<int> watched;
  int nobodyLeft = 0;
};

TEST_F(Spectating, AWatcherIsNeverWatchedAndAGoneTargetIsReplaced) {
  SpectatorController& ann = *players[0];
  ann.ActivateSpectator(true);
  EXPECT_FALSE(ann.Available);
  Step();
  ASSERT_TRUE(ann.CurrentTarget());
  EXPECT_NE(ann.CurrentTarget(), &ann);
  ASSERT_EQ(watched.size(), 1u);
  // 99 is the view id of no player, so the choice made before must stand.
  ann.SyncSpecatorSelectTarget(99);
  EXPECT_EQ(watched.size(), 1u) << "a player who has left is passed over";

  SpectatorController* first = static_cast<SpectatorController*>(ann.CurrentTarget());
  // Once this player watches as well, it is no longer available, which leaves the third as the one
  // possible target.
  first->ActivateSpectator(true);
  Step();
  EXPECT_NE(ann.CurrentTarget(), first) << "the first one watches too now";
  EXPECT_NE(ann.CurrentTarget(), &ann);
  const SpectatorTarget* last = ann.CurrentTarget();
  ann.FindTarget();
  EXPECT_EQ(ann.CurrentTarget(), last) << "the one left stays";

  // With the last candidate gone, the search fails again on each frame; three steps must report it
  // at least twice.
  ann.CurrentTarget()->Object().Destroy();
  Step(3);
  EXPECT_GE(nobodyLeft, 2) << "on every frame that nobody is left";

  ann.ActivateSpectator(false);
  EXPECT_TRUE(ann.Available);
}

TEST_F(Spectating, ASwapTurnsTheViewAndLeavesARemoteOne) {
  SpectatorController& ann = *players[0];
  ann.SwapView();
  EXPECT_EQ(ann.viewType, CharacterModule::ViewType::ThirdPerson);
  // A remote view is not part of the swap and has to come out unchanged.
  ann.viewType = CharacterModule::ViewType::Remote;
  ann.SwapView();
  EXPECT_EQ(ann.viewType, CharacterModule::ViewType::Remote);
}

}  // namespace
}  // namespace Gameplay

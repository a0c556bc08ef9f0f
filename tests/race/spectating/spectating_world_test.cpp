/*
 * Follows a player who finishes a race and then watches the other one, checking cameras, the
 * paused body and the game clock. The fixture adds a floor, run screens and player bodies to each
 * launched game on top of the race rules. Seen and Held select a player and report on that
 * player's world, so later direct calls depend on which was asked last. The single test runs from
 * the start of a race to the waiting phase after it.
 */
#include "gameplay/character/movement/character_manager.h"
#include "gameplay/play/gameplay_manager.h"
#include "gameplay/play/spectator_controller.h"
#include "platform/render/camera.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "race/race_world.h"

namespace race_test {
namespace {

using Gameplay::GameplayManager;
using Gameplay::SpectatorController;

/// Players with their bodies, cameras and run screens, who race on a floor.
class RaceSpectating : public RaceWorldTest {
 protected:
  RaceSpectating() {
    // The base constructor has already wrapped onLaunch, so the race rules are in the scene before
    // these parts are added.
    world.onLaunch = [launch = world.onLaunch](support::TestPlayer& player) {
      launch(player);
      for (const char* part :
           {R"({"template": "course/Start"})", R"({"template": "hud/RunScreens"})",
            R"({"components": {"GameplayManager": {"characterResourceName": "play/Player"}}})"})
        platform::Template::Parse(part).Instantiate();
    };
  }

  /// What the player's screen shows: the owner's name, and "Eyes" or "Chase".
  std::string Seen(const std::string& name) {
    world.Player(name);
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera) return "nothing";
    const platform::SceneObject& root = camera->Object().Root();
    // Tells whose body carries the active camera by comparing its root with the local player.
    // Bob's eyes on ann's screen read "other Eyes".
    return (&root == GameplayManager::LocalPlayer() ? "own " : "other ") + camera->Object().name;
  }

  bool Held(const std::string& name) {
    world.Player(name);
    return GameplayManager::LocalPlayer()->Get<CharacterModule::CharacterManager>()->IsPaused;
  }
};

TEST_F(RaceSpectating, AFinisherStandsStillAndWatchesTheOthersInBothViewsUntilTheRaceEnds) {
  Race("ann");
  Race("bob");
  ASSERT_TRUE(WaitForState("bob", RaceState::Started));
  EXPECT_EQ(Seen("ann"), "own Eyes");
  world.Wait(1);
  world.Player("ann");
  RaceGameManager::LocalFinished();
  // No frame is stepped after the finish, so the camera must have changed within the call itself.
  EXPECT_EQ(Seen("ann"), "other Eyes") << "from the first picture on";
  world.Wait(0.5);

  EXPECT_TRUE(Held("ann"));
  // Taken after the finish and compared for exact equality more than a second later, so even one
  // frame of progress would fail.
  const float clock = GameplayManager::GameProgressTime();
  SpectatorController* ann = SpectatorController::Local();
  ASSERT_TRUE(ann && ann->activated);
  EXPECT_EQ(Seen("ann"), "other Eyes") << "through bob's eyes";
  world.Player("bob");
  for (const SpectatorController* other : platform::FindAll<SpectatorController>()) {
    // Bob's world also holds his own controller, which is passed over: the check is about his copy
    // of ann.
    if (other != SpectatorController::Local()) {
      EXPECT_FALSE(other->Available) << "bob's copy of ann knows that she watches";
    }
  }
  EXPECT_FALSE(Held("bob"));

  world.Player("ann");
  SpectatorController::SwapLocalView();
  world.Step();
  // The chase camera belongs to ann's own body, hence "own", though it is placed behind bob. The
  // distance check below confirms the place.
  EXPECT_EQ(Seen("ann"), "own Chase") << "from behind bob";
  world.Wait(1);
  world.Player("ann");
  EXPECT_EQ(GameplayManager::GameProgressTime(), clock) << "the clock stands";
  const platform::Vec3 chase = platform::Camera::Main()->Object().Position();
  // The camera's position was read while ann was selected; the comma now switches to bob's game
  // for his true position.
  const platform::Vec3 bob = (world.Player("bob"), GameplayManager::LocalPlayer()->Position());
  EXPECT_LT(glm::distance(chase, bob), 10);

  world.Player("bob");
  // Bob is the last racer, so the race ends at once, and 2 s are enough for ann to see the waiting
  // phase.
  RaceGameManager::LocalFinished();
  ASSERT_TRUE(WaitForState("ann", RaceState::Waiting, 2));
  world.Wait(0.5);
  EXPECT_FALSE(Held("ann")) << "free for the next race";
  EXPECT_FALSE(SpectatorController::Local()->activated);
  EXPECT_THAT(Seen("ann"), testing::StartsWith("own "));
}

}  // namespace
}  // namespace race_test

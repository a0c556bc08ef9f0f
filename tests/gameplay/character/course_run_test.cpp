/*
 * Plays the first course of the installed game from pushed input and checks where the player ends
 * up. The fixture launches the course and finds the player's body, and the tests then push events
 * and step frames, with no input but their own. One test repeats a scripted run with different
 * drawing rates and demands identical results, and the others cover the return after a fall and
 * the opening hops.
 */
#include "assembly/install_game.h"
#include "gameplay/character/movement/kwip_character_manager.h"
#include "gameplay/maps/maps_manager.h"
#include "platform/device/plan_picture.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/scene/world.h"
#include "support/app_test.h"

namespace CharacterModule {
namespace {

using platform::Input;
using platform::Key;
using platform::KeyEvent;

// Compared with exact equality between runs, so even a rounding difference counts.
struct RunEnd {
  platform::Vec3 position;
  float yaw = 0;
  float speed = 0;
};

/// The shipped course, launched as the menu launches it, with the shipped player and play screen.
class CourseRunTest : public support::AppTest {
 protected:
  CourseRunTest() { StartCourse(); }

  // Separate from the constructor so that a test can call it again after Restart, which also looks
  // up `body` anew. A failed ASSERT returns from this function alone, and its caller carries on.
  void StartCourse() {
    platform::Screen::SetSize({320, 180});
    velto::InstallGame();
    Spawn(R"({"template": "session/SessionManager"})");
    Step();
    MapsSystem::MapsManager::LaunchGame("FirstCourse", MapsSystem::LaunchType::singleplayer);
    Step(10);
    // The course's records are asked of a backend, and this app has no network to reach one.
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("GetBoardResponse"));
    body = platform::FindFirst<Kwip::KwipCharacterManager>();
    ASSERT_TRUE(body);
  }

  /// Runs, turns with the mouse and the look zone, and chains jumps; draws after every `framesPerPicture`.
  RunEnd Run(int framesPerPicture) {
    // Created only when pictures are asked for, so a run with 0 has no renderer at all.
    std::optional<platform::OffscreenRenderer> renderer;
    if (framesPerPicture > 0) renderer.emplace();
    for (int frame = 0; frame < 240; ++frame) {
      // W and Space are pressed once and not released, so both stay held to the end of the run.
      if (frame == 5) Input::Push(KeyEvent{Key::W, true});
      if (frame == 30) Input::Push(KeyEvent{Key::Space, true});
      if (frame >= 60 && frame < 90) Input::Push(platform::MouseMotion{{1.0f, 0.5f}});
      if (frame == 120) Input::Push(platform::Touch{7, platform::TouchPhase::Began, {300, 90}});
      // The finger slides left by one unit a frame, from 299 at frame 121 to 281 at frame 139, and
      // lifts at 280.
      if (frame > 120 && frame < 140)
        Input::Push(platform::Touch{7, platform::TouchPhase::Moved, {300.0f - (frame - 120), 90}});
      if (frame == 140) Input::Push(platform::Touch{7, platform::TouchPhase::Ended, {280, 90}});
      Step();
      // The renderer is tested first, which keeps a `framesPerPicture` of 0 away from the modulo.
      if (renderer && frame % framesPerPicture == 0) renderer->Draw(platform::PlanPicture());
    }
    return {body->Object().Position(), body->Object().Euler().y, body->tempVelocity.z};
  }

  Kwip::KwipCharacterManager* body = nullptr;
};

TEST_F(CourseRunTest, TheSameInputEndsAtTheSamePlaceWhateverThePictureRate) {
  const RunEnd unseen = Run(0);
  // Guards the comparison below: runs in which the player hardly moved would agree whatever the
  // drawing did.
  EXPECT_GT(unseen.speed, 9) << "the chain raised the speed";
  EXPECT_GT(glm::distance(unseen.position, platform::FindObject("Spawn")->Position()), 20);
  // With 1 a picture follows each step, with 3 it follows frames 0, 3, 6 and so on.
  for (const int framesPerPicture : {1, 3}) {
    SCOPED_TRACE(framesPerPicture);
    Restart({});
    StartCourse();
    const RunEnd seen = Run(framesPerPicture);
    EXPECT_EQ(seen.position, unseen.position);
    EXPECT_EQ(seen.yaw, unseen.yaw);
    EXPECT_EQ(seen.speed, unseen.speed);
  }
}

TEST_F(CourseRunTest, AFallEndsOnTheStartFacingTheCourse) {
  const platform::SceneObject& spawn = *platform::FindObject("Spawn");
  // About 44.6 from the start: 3 aside, 19.5 down and 40 along. The odd yaw and the speed of 15
  // are there for the return to undo.
  body->Object().SetPosition(spawn.Position() + platform::Vec3(3, -19.5f, 40));
  body->Object().SetEuler({0, 120, 0});
  body->velocity = {0, 0, 15};
  Step();
  // One step later the body must still be out there, which shows that this depth alone does not
  // yet send it back.
  EXPECT_GT(glm::distance(body->Object().Position(), spawn.Position()), 40) << "not yet";
  Wait(3);
  EXPECT_LT(glm::distance(body->Object().Position(), spawn.Position()), 0.2f);
  EXPECT_EQ(body->Object().Euler().y, spawn.Euler().y);
  EXPECT_EQ(body->velocity.z, 0) << "the run starts again from rest";
}

TEST_F(CourseRunTest, ANewPlayerWhoHoldsForwardAndJumpFromTheSpawnTakesTheFirstHops) {
  Input::Push(KeyEvent{Key::W, true});
  Input::Push(KeyEvent{Key::Space, true});
  // The lowest height is followed over the whole run, since a dip into a gap would not show in the
  // final position.
  float lowest = body->Object().Position().y;
  for (int frame = 0; frame < 250; ++frame) {
    Step();
    lowest = std::min(lowest, body->Object().Position().y);
  }
  EXPECT_GT(lowest, -0.1f) << "fell into a gap";
  EXPECT_GT(body->Object().Position().z, 40) << "on the fourth hop";
}

}  // namespace
}  // namespace CharacterModule

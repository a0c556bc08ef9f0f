/*
 * Switches, turns and moves the cameras of a spawned character, then compares the transforms and
 * the notes that scene events leave in the recorder. Recorder::Take hands over the notes gathered
 * since the take before, so a test takes once to drop earlier notes and again after the call it
 * checks. Selecting a view decides which camera later rotation reaches. The last test needs no
 * notes: it steps the chase camera frame by frame against a wall and reads its distance.
 */
#include "gameplay/character/camera/camera_manager.h"
#include "gameplay/character/camera/third_person_camera.h"
#include "gameplay/character/camera/view_change.h"
#include "platform/scene/world.h"
#include "support/app_test.h"
#include "support/recorder.h"

namespace CharacterModule {
namespace {

using platform::Vec3;
using support::Recorder;

/// A character with both cameras, told apart by what they note when switched.
class CamerasTest : public support::AppTest {
 protected:
  // Pitch turns a transform and has borders on x, while Lean names no transform and reports its
  // value through an event, so one RotateCamera call exercises both kinds of setting. The step at
  // the end gives the new components a frame before a test uses them.
  CamerasTest() {
    character = &Spawn(
        R"json({"components": {"CameraManager": {"supportedCameraTypes": ["FirstPerson", "ThirdPerson"]}},
      "children": [
        {"name": "Eyes", "components": {"FirstPersonCamera": {"viewType": "FirstPerson",
          "onActivate": "Recorder.Note(eyes)", "onDeActivate": "Recorder.Note(eyes-off)", "rotationSettings": [
            {"id": "Pitch", "transform": ".", "influence": [-1, 0, 0], "rotationType": "Continuous",
             "hasBorders": {"x": true}, "min": [-60, 0, 0], "max": [60, 0, 0]},
            {"id": "Lean", "influence": [0, 0, 2], "onValueUpdate": "Recorder.Vector"}]}}},
        {"name": "Chase", "components": {"SphereCollider": {"isTrigger": true, "radius": 0.3, "roaming": true}, "ThirdPersonCamera": {"viewType": "ThirdPerson",
          "onActivate": "Recorder.Note(chase)", "onDeActivate": "Recorder.Note(chase-off)"}}}]})json");
    cameras = character->Get<CameraManager>();
    Step();
  }

  platform::SceneObject* character = nullptr;
  CameraManager* cameras = nullptr;
};

TEST_F(CamerasTest, SettingsTurnWithinTheirBordersOrHoldTheScaledInput) {
  cameras->SelectCamera(ViewType::FirstPerson);
  Recorder::Take();
  const platform::SceneObject& eyes = *platform::FindObject("Eyes");
  // An input of 40 turns the pitch by 20 here, against its sign because the influence is -1. The
  // calls reach -20, -40 and -60, written as 340, 320 and 300, and the border then holds the last
  // two at -60.
  const float expected[] = {340, 320, 300, 300, 300};
  for (const float pitch : expected) {
    cameras->RotateCamera({40, 7, 0});
    // The remainder folds the difference by whole turns, so -20 and 340 count as the same angle.
    EXPECT_NEAR(std::remainder(eyes.LocalEuler().x - pitch, 360.0f), 0, 1e-3)
        << "60 above the horizon at most";
  }
  // Lean has influence on z alone, so the x and y input gives zeros, yet it still reports once per
  // call.
  EXPECT_EQ(Recorder::Take(),
            "(0.0, 0.0, 0.0) (0.0, 0.0, 0.0) (0.0, 0.0, 0.0) (0.0, 0.0, 0.0) (0.0, 0.0, 0.0) ");
  // The z input of 3 comes out as 3 with an influence of 2, by the same halving as the pitch. The
  // zero call that follows gives zero, so the value is replaced at each call and not added up.
  cameras->RotateCamera({0, 0, 3});
  cameras->RotateCamera({0, 0, 0});
  EXPECT_EQ(Recorder::Take(), "(0.0, 0.0, 3.0) (0.0, 0.0, 0.0) ") << "a fixed setting holds the scaled input";
}

TEST_F(CamerasTest, SelectingAViewSwitchesTheCamerasAndOnlyAKnownOneTurns) {
  cameras->SelectCamera(ViewType::ThirdPerson);
  EXPECT_EQ(Recorder::Take(), "eyes-off chase ");
  EXPECT_EQ(BasicCamera::ActiveCamera(), platform::FindObject("Chase")->Get<BasicCamera>());
  // Remote is not among the supported types: both cameras are told to switch off, but ActiveCamera
  // goes on naming the chase camera. The rotation after it must leave the eyes unturned.
  cameras->SelectCamera(ViewType::Remote);
  EXPECT_EQ(Recorder::Take(), "eyes-off chase-off ");
  EXPECT_EQ(BasicCamera::ActiveCamera(), platform::FindObject("Chase")->Get<BasicCamera>());
  cameras->RotateCamera({40, 0, 0});
  EXPECT_EQ(platform::FindObject("Eyes")->LocalEuler(), Vec3());

  auto& views =
      *Spawn(R"json({"components": {"ViewChange": {"LastView": "Remote", "onUpdate": "Recorder.Note(update)",
      "views": [{"viewType": "ThirdPerson", "onActivate": "Recorder.Note(third)"}]}}})json")
           .Get<ViewChange>();
  Step();
  EXPECT_EQ(Recorder::Take(), "update ") << "a new scene shows its view";
  // From Remote a swap does nothing. From first person it goes to third person, whose own event
  // comes before the shared update.
  views.SwapView();
  EXPECT_EQ(Recorder::Take(), "");
  views.SelectView(ViewType::FirstPerson);
  views.SwapView();
  EXPECT_EQ(Recorder::Take(), "update third update ");
}

TEST_F(CamerasTest, TheChaseCameraStopsAtAWallAndDrawsBackOnceClear) {
  auto& chase = *platform::FindObject("Chase")->Get<ThirdPersonCamera>();
  // The wall is 1 thick around z = -6, so it fills -6.5 to -5.5. A camera 8 behind the character
  // would stand beyond it.
  Spawn(R"({"name": "Wall", "position": [0, 0, -6], "components": {"BoxCollider": {"size": [20, 20, 1]}}})");
  chase._preferdDistance = 8 / std::sqrt(3.0f);  // Times the length of a scale of 1 on each axis.
  chase.MinDistance = 1;
  chase.positionDamping = 100;
  chase.rotationDamping = Vec3(1);
  chase.bypassObjects = platform::LayerMask::All();
  chase.SetTarget(character);
  chase.UpdateLook();
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    // Checked after each step, since a camera that passed through the wall for one frame could be
    // back in front by the end.
    ASSERT_GT(chase.Object().Position().z, -6.5f) << "never behind the wall, at frame " << frame;
  }
  EXPECT_LT(chase.CalculatedDistance, 6) << "it stays in front of the wall";

  platform::FindObject("Wall")->Destroy();
  // From z = 5, a camera 8 behind stands near z = -3, short of where the wall's near face was, so
  // the full distance must return.
  character->SetPosition({0, 0, 5});
  Wait(2);
  EXPECT_NEAR(chase.CalculatedDistance, 8, 0.1) << "clear of where it last touched";
}

}  // namespace
}  // namespace CharacterModule

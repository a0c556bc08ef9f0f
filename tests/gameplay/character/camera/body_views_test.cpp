/*
 * Drives the character body with simulated look input and checks its two cameras: both follow the
 * body's turn, only the selected one runs, and the pitch stops near 85 degrees.
 */
#include "gameplay/character/camera/camera_manager.h"
#include "gameplay/character/input/joystick_input.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "support/app_test.h"

namespace CharacterModule {
namespace {

using platform::Vec3;

// Degrees from the z axis towards x: forward (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float Yaw(Vec3 forward) { return glm::degrees(std::atan2(forward.x, forward.z)); }

/// The shipped body on a floor, turned by a look source.
class BodyViewsTest : public support::AppTest {
 protected:
  BodyViewsTest() {
    // The box is 1 high and centred at -0.5, so its top lies at height 0.
    Spawn(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [60, 1, 60]}}})");
    look = Spawn(R"({"components": {"JoystickInput": {"variableType": "CameraLook", "sensivity": [1, 1]}}})")
               .Get<JoystickInput>();
    body = &Spawn(R"({"template": "character/Body"})");
    Step(2);
  }

  platform::SceneObject& Camera(std::string_view name) { return *platform::FindObject(name); }

  JoystickInput* look = nullptr;
  platform::SceneObject* body = nullptr;
};

TEST_F(BodyViewsTest, EachViewTurnsWithTheBodyTheShortWayAndOnlyOneDraws) {
  CameraManager& cameras = *body->Get<CameraManager>();
  for (const ViewType view : {ViewType::FirstPerson, ViewType::ThirdPerson}) {
    SCOPED_TRACE(static_cast<int>(view));
    cameras.SelectCamera(view);
    platform::SceneObject& eye = Camera(view == ViewType::FirstPerson ? "Eyes" : "Chase");
    ASSERT_EQ(platform::Camera::AllRunning(), std::vector{eye.Get<platform::Camera>()});
    EXPECT_EQ(body->Find("Eyes/Hands")->Active(), view == ViewType::FirstPerson)
        << "hands only in the first person";
    for (int frame = 0; frame < 200; ++frame) {
      // Halfway through, the turn reverses and becomes faster, so both directions are followed.
      look->SetTemp({frame < 100 ? 13 : -17, 0});
      Step();
      // Folds the difference into -180 to 180: yaws of 179.9 and -179.9 differ by 359.8, which
      // becomes -0.2.
      const float apart = std::remainder(Yaw(eye.Forward()) - Yaw(body->Forward()), 360.0f);
      ASSERT_LT(std::abs(apart), 0.5f) << "frame " << frame;
    }
  }
  const Vec3 behind = body->Position() - Camera("Chase").Position();
  // The third person was selected last. Flattened, the line from camera to body must lie within
  // about 8 degrees of the body's forward.
  EXPECT_GT(glm::dot(glm::normalize(Vec3(behind.x, 0, behind.z)), body->Forward()), 0.99f);
  EXPECT_GT(glm::length(behind), 3);
}

TEST_F(BodyViewsTest, LookingUpAndDownStopsShortOfStraight) {
  body->Get<CameraManager>()->SelectCamera(ViewType::FirstPerson);
  // The second drag starts from the upper limit and has to cross the whole range to the lower one.
  for (const float drag : {40.f, -40.f}) {
    for (int frame = 0; frame < 60; ++frame) {
      look->SetTemp({0, drag});
      Step();
    }
    const float pitch = glm::degrees(std::asin(Camera("Eyes").Forward().y));
    EXPECT_NEAR(pitch, drag > 0 ? 85 : -85, 0.5);
  }
}

}  // namespace
}  // namespace CharacterModule

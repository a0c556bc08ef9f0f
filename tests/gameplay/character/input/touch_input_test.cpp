/*
 * Pushes fingers and keys into a spawned screen and reads what reaches the character's input
 * variables. A touch goes through a zone of the swipe controller or through the stick, then
 * through a joystick component that holds a value for one variable, and the input container maps
 * that value's axes onto the variable. The tests read the far end of this path through Look,
 * Jumping and Steer. The hold and stick step events are seen through the recorder instead.
 */
#include "gameplay/character/input/camera_swipe_controller.h"
#include "gameplay/character/input/character_input_controller.h"
#include "gameplay/character/input/simple_joystic_interlayer.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "support/app_test.h"
#include "support/recorder.h"

namespace CharacterModule {
namespace {

using platform::Input;
using platform::Touch;
using platform::TouchPhase;
using platform::Vec2;
using platform::Vec3;
using support::Recorder;

/// A 1280x720 screen: a stick in the bottom-left 400x400, a look zone on the right half, and a button at
/// the bottom right that holds the jump while it is pressed and keeps other fingers off the look zone.
class TouchInputTest : public support::AppTest {
 protected:
  // The button covers x from 1080 and y up to 200, inside the look zone that starts at x = 640,
  // hence its blocking list. The jump turns autoClean off because it must last from the onDown
  // event to the onUp event. The containers map the stick's second axis to Z for movement but to Y
  // for looking. The final Take drops whatever the first frame noted.
  TouchInputTest() {
    Spawn(R"json({"name": "Screen", "components": {"Canvas": {},
        "CameraSwipeController": {"variableType": "CameraLook", "sensivity": [1, 1], "dragMagnitude": [10, 10],
          "inputZones": [
            {"id": "Look", "zone": "Look", "onDrag": "Screen:CameraSwipeController.SetTemp", "holdMagnitude": 0.5,
             "onHoldAfterDrag": "Recorder.Note(hold)"},
            {"id": "Button", "zone": "Button", "blockingZones": ["Look"],
             "onDown": "Jumper:JoystickInput.SetTempY(1)", "onUp": "Jumper:JoystickInput.SetTempY(0)"}]}},
      "children": [
        {"name": "Look", "components": {"UiRect": {"anchors": [0.5, 0, 1, 1]}}},
        {"name": "Button", "components": {"UiRect": {"anchor": "bottom-right", "size": 200}}},
        {"name": "Jumper", "components": {"JoystickInput": {"variableType": "Jump", "autoClean": false, "sensivity": [1, 1]}}},
        {"name": "Pad", "components": {"UiRect": {"anchor": "bottom-left", "size": 400},
           "Stick": {"base": "Base", "knob": "Knob", "range": 100, "deadZone": 0.2, "keys": ["D", "A", "W", "S"]},
           "SimpleJoysticInterlayer": {"variableType": "MoovingDirection", "joystick": ".", "sensivity": [1, 1],
             "joystickValueSteps": [{"value": 0.8, "abs": true, "axis": "Vertical", "action": {"action": "Recorder.Flag", "onlyTrue": true}}]}},
         "children": [{"name": "Base", "components": {"UiRect": {"size": 200}}, "children": [
           {"name": "Knob", "components": {"UiRect": {"size": 80}}}]}]}]})json");
    body = Spawn(R"({"components": {"CharacterInputController": {"inputContainers": [
        {"variableType": "MoovingDirection", "JoystickXValueTo": "X", "JoystickYValueTo": "Z"},
        {"variableType": "CameraLook", "JoystickXValueTo": "X", "JoystickYValueTo": "Y"},
        {"variableType": "Jump", "JoystickXValueTo": "None", "JoystickYValueTo": "Y"}]}}})")
               .Get<CharacterInputController>();
    Step();
    Recorder::Take();
  }

  // Each call is exactly one frame, so the value a touch gives can be read straight after it,
  // before another step clears it.
  void Finger(int finger, TouchPhase phase, Vec2 at) {
    Input::Push(Touch{finger, phase, at});
    Step();
  }
  Vec3 Look() { return body->variables[VariableType::CameraLook]; }
  bool Jumping() { return body->variables[VariableType::Jump].y > 0; }
  Vec3 Steer() { return body->variables[VariableType::MoovingDirection]; }

  // Screen positions count y upwards from the bottom, so this point is near the lower right
  // corner.
  static constexpr Vec2 kOnButton{1180, 100};
  static constexpr Vec2 kOnLook{900, 400};
  CharacterInputController* body = nullptr;
};

TEST_F(TouchInputTest, ALookDragStartsPastItsDistanceAndLastsOneFrame) {
  Finger(1, TouchPhase::Began, kOnLook);
  // A move of (6, -4) stays within the drag distance of 10 and gives nothing.
  Finger(1, TouchPhase::Moved, kOnLook + Vec2(6, -4));
  EXPECT_EQ(Look(), Vec3());
  Finger(1, TouchPhase::Moved, kOnLook + Vec2(12, -6));
  // The drag has now begun and reports the move since the last frame, (12, -6) less (6, -4), not
  // the whole way from the press. The y part counts too, although it is only 6 from the start.
  EXPECT_EQ(Look(), Vec3(6, -2, 0));
  Step();
  EXPECT_EQ(Look(), Vec3());
  // A frame without movement after a drag raises the hold event.
  EXPECT_EQ(Recorder::Take(), "hold ");
  Finger(1, TouchPhase::Moved, kOnLook + Vec2(9, -6));
  EXPECT_EQ(Look(), Vec3(-3, 0, 0));
  Finger(1, TouchPhase::Ended, kOnLook);
  Step();
  EXPECT_EQ(Look(), Vec3());
  // Lifting the finger ends the drag, so the still frame after it is no hold.
  EXPECT_EQ(Recorder::Take(), "");
}

TEST_F(TouchInputTest, APressedZoneHearsOnlyItsFingerAndBlocksOthersUntilReleased) {
  Finger(1, TouchPhase::Began, kOnButton);
  EXPECT_TRUE(Jumping());
  Finger(2, TouchPhase::Began, kOnLook);
  // Finger 2 comes down while the button is held, and its move of 40 would be well past the drag
  // distance if the look zone were free.
  Finger(2, TouchPhase::Moved, kOnLook + Vec2(40, 0));
  EXPECT_EQ(Look(), Vec3()) << "the look zone is blocked";
  Finger(2, TouchPhase::Ended, kOnLook);
  EXPECT_TRUE(Jumping()) << "another finger's release";

  Finger(1, TouchPhase::Ended, kOnButton);
  EXPECT_FALSE(Jumping());
  Finger(3, TouchPhase::Began, kOnLook);
  Finger(3, TouchPhase::Moved, kOnLook + Vec2(40, 0));
  // A first move that is already past the drag distance is passed on whole.
  EXPECT_EQ(Look(), Vec3(40, 0, 0));
}

TEST_F(TouchInputTest, NeitherASecondFingerOnAPressedZoneNorACancelLeavesAControlDead) {
  Finger(1, TouchPhase::Began, kOnButton);
  // The second finger takes the zone over, so its release ends the jump while finger 1 is still
  // down.
  Finger(2, TouchPhase::Began, kOnButton + Vec2(-20, 20));
  Finger(2, TouchPhase::Ended, kOnButton);
  EXPECT_FALSE(Jumping()) << "the later finger holds the zone";
  Finger(1, TouchPhase::Ended, kOnButton);
  Finger(3, TouchPhase::Began, kOnLook);
  Finger(3, TouchPhase::Moved, kOnLook + Vec2(0, 30));
  // The look zone answers again, so the late release of finger 1 left no block behind.
  EXPECT_EQ(Look(), Vec3(0, 30, 0));
  Finger(3, TouchPhase::Ended, kOnLook);

  Finger(4, TouchPhase::Began, kOnButton);
  // A cancelled touch must release the zone like a lifted one, or both the jump and the block
  // would stay on.
  Finger(4, TouchPhase::Cancelled, kOnButton);
  EXPECT_FALSE(Jumping());
  Finger(5, TouchPhase::Began, kOnLook);
  Finger(5, TouchPhase::Moved, kOnLook + Vec2(0, -30));
  EXPECT_EQ(Look(), Vec3(0, -30, 0));
}

TEST_F(TouchInputTest, ZonesAreSwitchedByIdAndByTheController) {
  auto& swipes = *platform::FindFirst<CameraSwipeController>();
  // The argument is an id and a flag split by a slash. An unknown id changes nothing, and the flag
  // is read in either case, as FALSE and True show.
  swipes.SetZoneEnabled("Nobody/false");
  swipes.SetZoneEnabled("Button/FALSE");
  Finger(1, TouchPhase::Began, kOnButton);
  EXPECT_FALSE(Jumping());
  Finger(1, TouchPhase::Ended, kOnButton);
  swipes.SetZoneEnabled("Button/True");
  Finger(1, TouchPhase::Began, kOnButton);
  EXPECT_TRUE(Jumping());

  // Finger 1 is still down on the button here, so the controller itself must send the release and
  // lift the block on the look zone.
  swipes.SetEnabled(false);
  Step();
  EXPECT_FALSE(Jumping()) << "disabling lets go of every zone";
  swipes.SetEnabled(true);
  Finger(2, TouchPhase::Began, kOnLook);
  Finger(2, TouchPhase::Moved, kOnLook + Vec2(20, 0));
  EXPECT_EQ(Look(), Vec3(20, 0, 0)) << "and of what they blocked";
}

TEST_F(TouchInputTest, TheStickFloatsToTheThumbAndFeedsItsAxesPastTheDeadZone) {
  // The stick's centre moves to where the thumb lands, so the offsets below count from (300, 250).
  Finger(1, TouchPhase::Began, {300, 250});
  Finger(1, TouchPhase::Moved, {360, 250});
  // 0.6 of the range less the dead zone of 0.2, spread over the remaining 0.8, gives 0.5.
  EXPECT_LT(glm::distance(Steer(), Vec3(0.5f, 0, 0)), 1e-5f) << "60 of 100 past a dead zone of 20";
  // An offset of (10, -5) is about 11 of 100, inside the dead zone.
  Finger(1, TouchPhase::Moved, {310, 245});
  EXPECT_EQ(Steer(), Vec3());
  // 150 down is beyond the range of 100, so the axis stops at -1. That also passes the step of
  // 0.8, which compares the absolute value.
  Finger(1, TouchPhase::Moved, {300, 100});
  EXPECT_LT(glm::distance(Steer(), Vec3(0, 0, -1)), 1e-5f);
  EXPECT_EQ(Recorder::Take(), "yes yes ") << "the step is raised at each read, and the container reads twice";
  Finger(1, TouchPhase::Ended, {300, 100});
  EXPECT_EQ(Steer(), Vec3());
  EXPECT_EQ(Recorder::Take(), "");

  Input::Push(platform::KeyEvent{platform::Key::W, true});
  Input::Push(platform::KeyEvent{platform::Key::A, true});
  Step(2);
  // The keys feed the two axes separately, so a diagonal is (-1, 1) and is not shortened to length
  // 1.
  EXPECT_EQ(Steer(), Vec3(-1, 0, 1));
  // W and A are still held, but while the player types they must not steer.
  Input::SetTyping(true);
  Step();
  EXPECT_EQ(Steer(), Vec3());
}

TEST_F(TouchInputTest, TheLaterContainerOfAVariableWins) {
  // The first jump container would put the stick's 1 in Y. The one added here sends the stick's x
  // there instead, so 0.25 shows that the later one replaces the value and does not add to it.
  CharacterInputController::InputContainer& later = body->inputContainers.emplace_back();
  later.variableType = VariableType::Jump;
  later.JoystickXValueTo = CharacterInputController::AxType::Y;
  later.JoystickYValueTo = CharacterInputController::AxType::None;
  platform::FindObject("Jumper")->Get<JoystickInput>()->SetTemp({0.25f, 1});
  Step();
  EXPECT_EQ(body->variables[VariableType::Jump], Vec3(0, 0.25f, 0));
}

}  // namespace
}  // namespace CharacterModule

/*
 * Gives the movement tests a floor, a body and direct access to the body's input and speed. A test
 * spawns the ground first, then the body, writes the stick or another variable and steps frames.
 * The accessors follow the pointers that SpawnBody sets, so they must not be used before it, and
 * after a second call they refer to the newer body.
 */
#pragma once

#include "gameplay/character/input/character_input_controller.h"
#include "gameplay/character/movement/kwip_character_manager.h"
#include "gameplay/character/states/states_controller.h"
#include "support/app_test.h"

namespace CharacterModule {

/// A body with the built-in settings, whose input variables the test writes.
class MovementTest : public support::AppTest {
 protected:
  // The top of the floor is at y = 0. `more` is pasted in after the collider, so it must begin
  // with a comma and hold further components.
  void SpawnFloor(const std::string& more = "") {
    floor = &Spawn(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]})" +
                   more + "}}");
  }

  /// Returns when it has come to rest on whatever is below `position`.
  void SpawnBody(platform::Vec3 position = {0, 3, 0}, const std::string& type = "KwipCharacterManager") {
    body = &Spawn(
        R"({"components": {"CharacterController": {"height": 1.8, "radius": 0.4, "center": [0, 0.9, 0]},
        "StatesController": {"baseController": true, "syncEnabled": false, "stateModes": [{"states": [
            {"name": "idle"}, {"name": "run"}, {"name": "jump"}, {"name": "landing"}, {"name": "rolling"},
            {"name": "surfing"}]}]},
        "CharacterInputController": {}, ")" +
        type + R"(": {"surfEnabled": true, "surfLayer": ["Surf"]}}})");
    body->SetPosition(position);
    // Asking for the base type finds the derived manager too, so `manager` serves both kinds of
    // body. `kwip` is meant for bodies of the default type.
    manager = body->Get<CharacterManager>();
    kwip = body->Get<Kwip::KwipCharacterManager>();
    manager->statesController = body->Get<Gameplay::StatesController>();
    Stick() = {};
    StepUntilGrounded(true);
  }

  // Takes no step if the state already fits, and gives up after 900 frames. A failed ASSERT leaves
  // this function but not the test that called it.
  void StepUntilGrounded(bool grounded) {
    for (int frame = 0; frame < 900 && manager->IsGrounded() != grounded; ++frame) Step();
    ASSERT_EQ(manager->IsGrounded(), grounded);
  }

  // A reference, so a test can write the input as well as read whether the manager has used it up.
  platform::Vec3& Variable(VariableType type) {
    return body->Get<CharacterInputController>()->variables[type];
  }
  platform::Vec3& Stick() { return Variable(VariableType::MoovingDirection); }
  // The forward part of the run speed. Tests write it to start at a given speed without having to
  // build it up.
  float& Speed() { return manager->tempVelocity.z; }
  std::string State() const {
    return manager->statesController->GetState(Gameplay::StatesController::StateType::Mooving);
  }
  // Includes one step, which counts towards any number of frames a test measures from the jump.
  void Jump() {
    Variable(VariableType::Jump) = platform::kUp;
    Step();
  }

  platform::SceneObject* floor = nullptr;
  platform::SceneObject* body = nullptr;
  CharacterManager* manager = nullptr;
  Kwip::KwipCharacterManager* kwip = nullptr;
};

}  // namespace CharacterModule

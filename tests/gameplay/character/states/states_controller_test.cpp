/*
 * Runs StatesController on objects spawned from JSON and checks two things: how a raw parameter is
 * mapped through a list of borders, and how a base controller hands a state switch to its
 * children. The fixture builds the object tree, runs one frame and returns the controller at its
 * root. Wrong requests are judged by the exact error text as well as by the state left behind.
 */
#include "gameplay/character/states/states_controller.h"

#include "platform/scene/scene_object.h"
#include "support/app_test.h"

namespace Gameplay {
namespace {

class StatesControllerTest : public support::AppTest {
 protected:
  /// A base controller with a moving cluster, and children that record their switches in their names.
  StatesController& Character(int children = 0) {
    const std::string states = R"("stateModes": [
      { "type": "Mooving", "states": [{ "name": "idle" }, { "name": "run" }] },
      { "type": "Reactions", "states": [{ "name": "none" }, { "name": "rotating" }] }])";
    // Here "}}" closes the controller and the components but leaves the root object open, so that
    // the children array can follow; the last "]}" closes both.
    std::string json = R"({ "components": { "StatesController": { "baseController": true, )" + states + "}}";
    json += R"(, "children": [)";
    for (int i = 0; i < children; ++i) {
      json +=
          (i > 0 ? "," : "") + std::string(R"({ "components": { "StatesController": { )") + states + "}}}";
    }
    json += "]}";
    platform::SceneObject& object = Spawn(json);
    Step();
    return *object.Get<StatesController>();
  }
};

TEST_F(StatesControllerTest, RemapsParametersThroughTheirBorders) {
  StatesController& states = Character();
  const auto remapped = [&](std::vector<StatesController::ParameterInfo::Border> borders, float value) {
    // Replacing the whole list keeps the borders of one case from leaking into the next.
    states.parameterInfos = {{"forward_velocity", std::move(borders)}};
    states.UpdateParameter("forward_velocity", value);
    return *states.FindParameter("forward_velocity");
  };
  EXPECT_FLOAT_EQ(remapped({{0, 0}, {10, 1}}, 5), 0.5f);
  // Past the last border its output holds, and below the first border the first output does: 20
  // gives 1 and -3 gives 0.
  EXPECT_FLOAT_EQ(remapped({{0, 0}, {10, 1}}, 20), 1);
  EXPECT_FLOAT_EQ(remapped({{0, 0}, {10, 1}}, -3), 0);
  EXPECT_FLOAT_EQ(remapped({{0, 0}, {10, 1}, {20, 3}}, 12), 1.6f);
  EXPECT_FLOAT_EQ(remapped({{0, 0}, {10, 1}, {20, 3}}, 15), 2);
  EXPECT_FLOAT_EQ(remapped({}, 15), 0);
}

TEST_F(StatesControllerTest, TheBaseSwitchesItsChildrenAndNamesWhatIsMissing) {
  StatesController& base = Character(2);
  base.SetState(StatesController::StateType::Mooving, "run");
  for (StatesController* child : base.ChildControllers()) {
    EXPECT_EQ(child->GetState(StatesController::StateType::Mooving), "run");
  }
  EXPECT_EQ(base.ChildControllers().size(), 2u);

  base.SetState(StatesController::StateType::SkillCasting, "cast");
  // An unknown type is reported once although three controllers exist, while an unknown name below
  // is reported by each of the three.
  EXPECT_EQ(TakeErrors(),
            "Error in SetState: No stateType=SkillCasting. Please use one of these: Mooving, Reactions.\n");
  base.SetState(StatesController::StateType::Mooving, "fly");
  // A refused switch leaves the earlier state in place.
  EXPECT_EQ(base.GetState(StatesController::StateType::Mooving), "run");
  const std::string missing = "Error in SetState: No stateName=fly. Please use one of these: idle, run.\n";
  EXPECT_EQ(TakeErrors(), missing + missing + missing) << "the base and each child";
}

}  // namespace
}  // namespace Gameplay

/*
 * Follows a label on a canvas that belongs to an object in the world. The object's
 * WorldCanvasElement makes the label from its UIPrefab on the first UpdateParameter and passes
 * later values to it; position, turn and scale are checked after a frame. The camera comes through
 * a hook, which the fixture answers from its own fields, so a test can move the camera or take it
 * away.
 */
#include "core/ui/world_space/world_canvas_element.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "support/app_test.h"
#include "support/recorder.h"

namespace UI::WorldSpace {
namespace {

using platform::SceneObject;
using platform::Vec3;
using support::Recorder;

class Labels : public support::AppTest {
 protected:
  Labels() {
    canvas = &Spawn(R"({"name": "WorldCanvas", "components": {"Canvas": {"worldScale": 1}}})");
    camera = &Spawn(R"({"name": "Eye", "position": [0, 0, -10]})");
    // Reads cameraOn at the time of the call, so clearing the flag later takes the camera away
    // without setting a new hook.
    platform::Slot<WorldSpaceHooks>().activeCamera = [this] { return cameraOn ? camera : nullptr; };
    // The ids cover a near match, the exact one and a duplicate, so a prefix match or an update of
    // both duplicates would show in the notes.
    player = &Spawn(R"json({"name": "Player", "position": [3, 2, 5], "components": {"WorldCanvasElement": {
        "EditingParametrId": "name", "UIPrefab": {"name": "Label", "components": {"WorldCanvasUIElement": {
        "parameters": [{"id": "nam", "onStringUpdate": "Recorder.Note(wrong)"},
                       {"id": "name", "onStringUpdate": {"format": "<{0}>", "action": "Recorder.Note"}},
                       {"id": "name", "onStringUpdate": "Recorder.Note(second)"}]}}}}}})json");
    Step();
    element = player->Get<WorldCanvasElement>();
  }

  // Labels are the canvas's only children, so their count is the number of labels.
  std::size_t LabelsShown() const { return canvas->Children().size(); }

  SceneObject* canvas = nullptr;
  SceneObject* camera = nullptr;
  SceneObject* player = nullptr;
  WorldCanvasElement* element = nullptr;
  bool cameraOn = true;
};

TEST_F(Labels, ALabelComesWithTheFirstValueShowsTextsAsWrittenAndGoesWithItsObject) {
  Step(3);
  EXPECT_EQ(LabelsShown(), 0) << "nothing was given to show";

  element->UpdateParameter(42);
  ASSERT_EQ(LabelsShown(), 1);
  EXPECT_EQ(Recorder::Take(), "") << "a number is kept, not shown";
  // Index 1 is the first parameter whose id is exactly name; index 0 is the near match.
  EXPECT_EQ(*element->DisplayElement()->parameters[1].cash.As<int>(), 42);

  element->UpdateParameter(std::string("<b>Ann</b>"));
  // The format adds its own angle brackets around the text, and the tags inside it are kept as
  // written.
  EXPECT_EQ(Recorder::Take(), "<<b>Ann</b>> ") << "only the first parameter of that exact id";
  EXPECT_EQ(LabelsShown(), 1);

  Step();
  SceneObject& label = element->DisplayElement()->Object();
  EXPECT_EQ(label.Position(), Vec3(3, 2, 5));
  // From the label at (3, 2, 5) to the camera at (0, 0, -10) the way is (-3, -2, -15).
  EXPECT_LT(glm::distance(label.Forward(), glm::normalize(Vec3(-3, -2, -15))), 1e-4f)
      << "it faces the camera";

  cameraOn = false;
  // Copied before the player moves, so the later comparison is with the old turn and not with the
  // live one.
  const platform::Quat turned = label.Rotation();
  player->SetPosition({0, 2, 0});
  Step();
  EXPECT_EQ(label.Position(), Vec3(0, 2, 0));
  EXPECT_EQ(label.Rotation(), turned) << "without a camera it keeps its turn";

  player->Destroy();
  Step();
  EXPECT_EQ(LabelsShown(), 0);
}

TEST_F(Labels, NearTheCameraALabelShrinksSoThatItLooksNoLargerThanEightMetresAway) {
  element->UpdateParameter(std::string("Ann"));
  SceneObject& label = element->DisplayElement()->Object();
  // Below 8 m the scale is the distance divided by 8, so 2 m gives 0.25; from 8 m on it stays at
  // 1.
  for (const auto& [away, scale] : {std::pair(12.0f, 1.0f), std::pair(8.0f, 1.0f), std::pair(2.0f, 0.25f)}) {
    camera->SetPosition(player->Position() + Vec3(0, 0, -away));
    Step();
    EXPECT_NEAR(label.LocalScale().x, scale, 1e-4f) << away << " m away";
  }
}

TEST_F(Labels, ALabelIsShownOnlyWhileItsObjectIsEvenWhenMadeHidden) {
  player->SetActive(false);
  element->UpdateParameter(std::string("Ann"));
  ASSERT_EQ(LabelsShown(), 1);
  SceneObject& label = element->DisplayElement()->Object();
  EXPECT_FALSE(label.ActiveInHierarchy()) << "made for a hidden object";

  player->SetActive(true);
  // Checked without a frame in between: the label follows its object's active state at once.
  EXPECT_TRUE(label.ActiveInHierarchy());
  player->SetActive(false);
  EXPECT_FALSE(label.ActiveInHierarchy());
}

}  // namespace
}  // namespace UI::WorldSpace

/*
 * Runs a SceneLoader through two groups of steps and checks their order, the reported progress and
 * the final scene change. Steps and loader write into the same Recorder, so one string shows how
 * they interleave.
 */
#include "core/app/scene_loader.h"

#include "platform/scene/assets/resources.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "support/app_test.h"
#include "support/recorder.h"

namespace Utility::SceneManagment {
namespace {

using support::Recorder;

class Sequencer : public support::AppTest {
 protected:
  static SceneLoadingStep& StepNamed(std::string_view name) {
    return *platform::FindObject(name)->Get<SceneLoadingStep>();
  }
};

TEST_F(Sequencer, RunsGroupsOneAfterTheOtherAndThenLoadsTheScene) {
  platform::Resources::Mount("Next.json", R"({"objects": []})");
  Spawn(R"json({"children": [
      {"name": "A", "components": {"SceneLoadingStep": {"onInitialize": ["Recorder.Note(a)", "SceneLoadingStep.SetProgress(1)"]}}},
      {"name": "B", "components": {"SceneLoadingStep": {"onInitialize": "Recorder.Note(b)"}}},
      {"name": "C", "components": {"SceneLoadingStep": {"onInitialize": "Recorder.Note(c)"}}},
      {"name": "Loader", "components": {"SceneLoader": {"loadingSceneName": "Next",
        "stepGroups": [{"id": "first", "steps": ["A"]}, {"id": "second", "steps": ["B", "C"]}],
        "onTotalProgressUpdate": "Recorder.Number"}}}]})json");
  Step();
  // Step A completes itself, so one group of two is done: 0.5. B and C then start in the same
  // check and add nothing yet.
  EXPECT_EQ(Recorder::Take(), "a 0.5 b c 0.5 ")
      << "a step that ends at once ends its group in the same check";
  StepNamed("B").SetProgress(1);
  Step(3);
  // B is done and C is not, so the second group is at a half: (1 + 0.5) / 2 = 0.75.
  EXPECT_EQ(Recorder::Take(), "0.75 0.75 0.75 ") << "a group waits for all of its steps";
  // A progress above 1 still completes the step.
  StepNamed("C").SetProgress(4);
  Step(3);
  EXPECT_EQ(platform::Scenes::Current(), "Next");
}

}  // namespace
}  // namespace Utility::SceneManagment

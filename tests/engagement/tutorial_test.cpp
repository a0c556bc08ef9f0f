/*
 * Runs the tutorial manager and its blocks in a scene built from JSON and checks which step is
 * current, which looks are shown and what is stored. Each test begins as a new player and moves on
 * through calls on the blocks. Restarts reuse one folder, so progress passes between runs only
 * through what was saved there.
 */
#include "core/net/social/social_api_main.h"
#include "engagement/tutorial/tutorial_block.h"
#include "engagement/tutorial/tutorial_manager.h"
#include "platform/scene/assets/resources.h"
#include "platform/scene/preferences.h"
#include "platform/scene/world.h"
#include "support/app_test.h"
#include "support/temp_folder.h"

namespace TutorialSystem {
namespace {

/// Steps: "shop" (3 micro-steps), then "shop2" and "race" with the same priority, "late" on a response.
class TutorialTest : public support::AppTest {
 protected:
  TutorialTest() { NewRun(true); }

  // The settings and the new-player flag are in place before the manager spawns, and the manager
  // before its blocks. Every call rebuilds the scene, so a reference from Block must not be kept
  // across it.
  void NewRun(bool newPlayer) {
    Restart(folder.Path());
    platform::Resources::Mount("TestTutorial.json", R"({"$type": "TutorialSettings", "tutorialSteps": [
        {"key": "shop", "value": "0", "priority": 0, "microStepsCount": 3},
        {"key": "race", "value": "0", "priority": 1},
        {"key": "shop2", "value": "0", "priority": 1},
        {"key": "late", "activationTrigger": "OnResponse", "priority": 2},
        {"key": "rank", "value": "nine", "priority": 0}]})");
    SocialSystem::SocialApiMain::SetIsNewUser(newPlayer);
    Spawn(R"({"components": {"TutorialManager": {"tutorialSettings": "TestTutorial"}}})");
    Spawn(R"({"name": "Hints", "children": [
        {"name": "Shop", "components": {"TutorialBlock": {"keys": ["shop"], "vizualization": "ShopLook:Object.SetActive"}}},
        {"name": "ShopOne", "components": {"TutorialBlock": {"keys": ["shop_1"], "vizualization": "OneLook:Object.SetActive"}}},
        {"name": "Race", "components": {"TutorialBlock": {"keys": ["race"], "vizualization": "RaceLook:Object.SetActive"}}},
        {"name": "ShopLook"}, {"name": "OneLook"}, {"name": "RaceLook"}]})");
    Step(2);
  }
  static TutorialBlock& Block(std::string_view name) {
    // Nothing is checked here: the name must belong to a spawned object that has a TutorialBlock.
    return *platform::FindObject(name)->Get<TutorialBlock>();
  }
  static bool Shows(std::string_view look) { return platform::FindObject(look)->Active(); }
  static std::string Current() {
    const std::optional<TutorialStep> step = TutorialManager::RequiredStep();
    return step ? step->key + "_" + std::to_string(TutorialManager::MicroStep()) : "none";
  }

  support::TempFolder folder;
};

TEST_F(TutorialTest, BlocksFollowTheCurrentStepAndItsMicroSteps) {
  EXPECT_EQ(Current(), "shop_0");
  EXPECT_TRUE(Shows("ShopLook"));
  EXPECT_FALSE(Shows("OneLook"));
  EXPECT_FALSE(Shows("RaceLook"));
  // Only one step further, and only from a block of the current step.
  Block("Race").SetMicroStep(1);
  Block("Shop").SetMicroStep(2);
  EXPECT_EQ(Current(), "shop_0");
  // From 0, micro-step 1 is the next one, so this call counts where the jump to 2 did not.
  Block("Shop").SetMicroStep(1);
  EXPECT_EQ(Current(), "shop_1");
  EXPECT_TRUE(Shows("OneLook"));
  Block("Shop").MicroStepIncrease();
  EXPECT_FALSE(Shows("OneLook"));
  // The step has micro-steps 0 to 2, so an increase from 2 completes it.
  Block("Shop").MicroStepIncrease();
  // "shop" done also counts "shop2" done; of the two with priority 1 the one listed first comes.
  EXPECT_EQ(Current(), "race_0");
  EXPECT_FALSE(Shows("ShopLook"));
  EXPECT_TRUE(Shows("RaceLook"));
  // "race" gives no microStepsCount, and a single increase completes it.
  Block("Race").MicroStepIncrease();
  EXPECT_EQ(Current(), "none");
  // "shop2" is not stored, though it counts as done.
  EXPECT_EQ(platform::Preferences::GetString(TutorialManager::kSkippedKey), "shop/race");
}

TEST_F(TutorialTest, AResponseBringsItsStepAtTheNextRefresh) {
  Block("Shop").SkipCurrentStep();
  Block("Race").SkipCurrentStep();
  EXPECT_EQ(Current(), "none");
  // The response key differs from the step's key "late", yet the step becomes current.
  Spawn(R"({"components": {"TutorialBlock": {"responseKey": "too late"}}})");
  Step(2);
  EXPECT_EQ(Current(), "late_0");
  EXPECT_FALSE(TutorialManager::Finished());
}

TEST_F(TutorialTest, DoneStepsAndOldPlayersSeeNothingAfterARestart) {
  // Micro-steps do not survive a restart: the next run is back at "shop_0".
  Block("Shop").SetMicroStep(1);
  NewRun(true);
  EXPECT_EQ(Current(), "shop_0");
  Block("Shop").SkipCurrentStep();
  NewRun(true);
  EXPECT_EQ(Current(), "race_0");
  // "race" is still open in the stored progress, so it is the flag that silences the tutorial.
  NewRun(false);
  EXPECT_EQ(Current(), "none");
  EXPECT_FALSE(Shows("ShopLook"));
  EXPECT_FALSE(Shows("RaceLook"));
}

}  // namespace
}  // namespace TutorialSystem

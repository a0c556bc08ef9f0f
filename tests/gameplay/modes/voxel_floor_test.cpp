/*
 * Tests a voxel floor that crumbles under the characters, first on one machine and then between
 * two clients in a room. A call with the position of the feet picks a voxel, enters it in the
 * scene controller's map and lets timed hits wear it down until the cell is empty. Other tests
 * cover the spawner that announces when its models are built, and the character that reports a
 * finish on falling into the water. The events reach plain functions, so their results live in
 * variables outside the fixtures and are reset by the tests.
 */
#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "gameplay/modes/model_spawner.h"
#include "gameplay/modes/voxel_char_controller.h"
#include "gameplay/modes/voxel_scene_controller.h"
#include "platform/realtime/views/network_view.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/world.h"
#include "platform/voxel/voxel_world.h"
#include "session/session_world.h"
#include "support/app_test.h"

namespace Voxform::CustomTools::VoxelController {
namespace {

using platform::Vec3;
using platform::Vec3i;
using platform::voxel::VoxelWorld;

// The kinds of the shipped floors, and a few of its own.
constexpr char kWorld[] =
    R"({"layer": "TransparentFX", "components": {"VoxelWorld": {"waterLevel": 0.5, "blocks": [
    {"name": "Stone", "resistance": 25}, {"name": "Pond", "renderType": "Water"},
    {"name": "Fern", "renderType": "CutoutCross"}, {"name": "Grass"}, {"name": "Moss"}, {"name": "Clay"},
    {"name": "Brick"}, {"name": "Glow"}, {"name": "Flower", "renderType": "CutoutCross"}]}}})";
constexpr char kController[] =
    R"({"components": {"NetworkView": {"viewId": 7}, "VoxelSceneController": {}}})";

/// A row of stone at y 3 with water and a fern beside it, over a sea whose surface is at 0.5.
class VoxelFloor : public support::AppTest {
 protected:
  // The world and the controller get a frame to start before blocks are set, and the blocks get
  // another before a test reads them.
  void SetUp() override {
    world = Spawn(kWorld).Get<VoxelWorld>();
    scene = Spawn(kController).Get<VoxelSceneController>();
    Step();
    for (int x = 0; x < 4; ++x) world->SetBlock({x, 3, 0}, "Stone");
    world->SetBlock({5, 3, 0}, "Pond");
    world->SetBlock({6, 3, 0}, "Fern");
    // Stands under the water level, so that the first unusable case is refused for its height and
    // not because the cell is empty.
    world->SetBlock({0, 0, 0}, "Stone");
    Step();
  }

  VoxelWorld* world = nullptr;
  VoxelSceneController* scene = nullptr;
};

TEST_F(VoxelFloor, OnlyAStandingBlockAboveTheWaterIsUsable) {
  struct Case {
    const char* what;
    Vec3 feet;
  };
  // A height of 3.8 lies in the cells at y 3. Cell 4 was left empty, while 5 and 6 hold the water
  // and the plant.
  for (const Case& unusable : {Case{"below the water level", {0.5f, 0.4f, 0.5f}},
                               Case{"empty", {4.5f, 3.8f, 0.5f}}, Case{"water", {5.5f, 3.8f, 0.5f}},
                               Case{"a plant", {6.5f, 3.8f, 0.5f}}, Case{"no chunk", {100, 3.8f, 100}}}) {
    // Activation is on, so the zero vector that comes back is a refusal of the place itself.
    scene->CanBeActivated = true;
    EXPECT_EQ(scene->ActivateVoxel(unusable.feet, true), Vec3(0)) << unusable.what;
  }
  EXPECT_TRUE(scene->Voxels.empty());

  scene->CanBeActivated = false;
  // With activation off the call still answers with the centre of the top face: cell (1, 3, 0)
  // gives (1.5, 4, 0.5).
  EXPECT_EQ(scene->ActivateVoxel({1.2f, 3.8f, 0.3f}, false), Vec3(1.5f, 4, 0.5f)) << "its top, measured";
  EXPECT_TRUE(scene->VoxelVolumeChecked);
  // Longer than the one second or so in which an activated stone breaks, so a hidden activation
  // would show.
  Wait(2);
  EXPECT_TRUE(scene->Voxels.empty()) << "nothing crumbles while activation is off";
  EXPECT_FALSE(world->VoxelAt({1, 3, 0})->IsEmpty());
}

TEST_F(VoxelFloor, ABlockOf25PointsTakesThreeHalfSecondHitsAndBreaksAtTheThird) {
  scene->CanBeActivated = true;
  scene->ActivateVoxel({2.5f, 3.9f, 0.5f}, false);
  // The second call must not add an entry or speed up the damage.
  scene->ActivateVoxel({2.5f, 3.9f, 0.5f}, false);
  ASSERT_EQ(scene->Voxels.size(), 1u) << "activated once";
  std::vector<int> health;
  double brokeAt = 0;
  double firstHit = 0;
  // The frame limit ends the loop if the block does not break, and the checks below then fail.
  for (int frame = 0; frame < 120 && brokeAt == 0; ++frame) {
    Step();
    // Relies on the entry staying in the map up to the frame in which the block breaks; health is
    // read before the voxel so that the last value, -5, is recorded.
    const int now = scene->Voxels.begin()->second.health;
    if (health.empty()) firstHit = platform::Time::Now();
    if (health.empty() || health.back() != now) health.push_back(now);
    if (world->VoxelAt({2, 3, 0})->IsEmpty()) brokeAt = platform::Time::Now() - firstHit;
  }
  // Each hit takes 10 from 25: 15, 5, -5. The block survives at 5 and goes at the first value
  // below zero.
  EXPECT_THAT(health, testing::ElementsAre(15, 5, -5));
  EXPECT_NEAR(brokeAt, 1.0, 0.05) << "two half seconds after the first hit, which came in the first frame";
  EXPECT_EQ(world->VoxelAt({3, 3, 0})->damage, 0) << "its neighbour is untouched";
}

int placedEvents = 0;
void CountPlaced() { ++placedEvents; }

TEST_F(VoxelFloor, TheModelPlacerIsDoneWhenItsLastModelIsBuiltOrAtOnceWithoutModels) {
  // The counter outlives a single test, so it has to start from zero here.
  placedEvents = 0;
  GlobalEventSystem::ges_Main::AddListener(GlobalEventSystem::Keys::kVoxelModelsPlaced, &CountPlaced);
  ModelSpawner& spawner = *Spawn(R"({"components": {"ModelSpawner": {"ModelsList": [
      {"Model": "voxels/MeadowFloor", "Position": [0, 10, 0]}, {"Model": "voxels/ClayFloor", "Position": [0, 20, 0]}]}}})")
                               .Get<ModelSpawner>();
  Step();
  EXPECT_EQ(spawner.modelPlacedCount, 0) << "the models are still being built";
  Wait(1);
  EXPECT_EQ(spawner.modelPlacedCount, 2);
  // Two models lead to one event, which is sent after the last of them.
  EXPECT_EQ(placedEvents, 1);
  EXPECT_FALSE(world->VoxelAt({15, 20, 15})->IsEmpty());

  Spawn(R"({"components": {"ModelSpawner": {}}})");
  Step();
  EXPECT_EQ(placedEvents, 2) << "a map without models is ready at once";
}

// Holds bare pointers to objects of the running test, so it has to be cleared before another test
// uses it.
std::vector<platform::SceneObject*> finishes;
// As the player's own wiring does: the run's end marks the character finished.
void MarkFinished(const platform::Args& args) {
  // A missing argument is recorded as null, which would make a check of the list fail instead of
  // passing unnoticed.
  const auto* body = platform::ArgAt<platform::Ref<platform::SceneObject>>(args, 0);
  finishes.push_back(body ? body->Get() : nullptr);
  if (body && *body) (*body)->Get<VoxelCharController>()->SetIsFinished(true);
}

TEST_F(VoxelFloor, APlayerInTheWaterFinishesOnceForEachFallWhateverPutItBackUp) {
  finishes.clear();
  GlobalEventSystem::ges_Main::AddListener(GlobalEventSystem::Keys::kFinishTrigger, &MarkFinished);
  platform::SceneObject& player = Spawn(R"({"components": {"VoxelCharController": {}}})");
  // The water surface is at 0.5, so 0.3 is in the water.
  player.SetPosition({1.5f, 0.3f, 0.5f});
  Step(3);
  EXPECT_THAT(finishes, testing::ElementsAre(&player)) << "once, though it stays in the water";

  // Back on the stone without a call to Respawn, as a race that did not count the fall puts it there.
  player.SetPosition({1.5f, 4, 0.5f});
  // One frame above the water clears the finished flag without help, and that lets the next fall
  // count.
  Step();
  EXPECT_FALSE(player.Get<VoxelCharController>()->IsFinished());
  player.SetPosition({1.5f, 0.3f, 0.5f});
  Step();
  EXPECT_EQ(finishes.size(), 2u) << "the next fall ends the run again";
}

/// Two players in one room, each with the row of stone.
class VoxelFloorInARoom : public session_test::SessionWorldTest {
 protected:
  // Keeps the earlier launch step and adds the same world and controller for each player; the
  // shared view id connects the two controllers.
  VoxelFloorInARoom() {
    world.onLaunch = [launch = world.onLaunch](support::TestPlayer& player) {
      launch(player);
      platform::Template::Parse(kWorld).Instantiate();
      platform::Template::Parse(kController).Instantiate().Get<VoxelSceneController>()->CanBeActivated = true;
    };
  }

  VoxelSceneController& Scene(const std::string& name) {
    // The instance belongs to the selected player, so the selection must come first.
    world.Player(name);
    return *VoxelSceneController::Instance();
  }

  std::vector<Vec3i> Broken(const std::string& name) {
    world.Player(name);
    std::vector<Vec3i> broken;
    for (int x = 0; x < 4; ++x) {
      if (VoxelWorld::Instance()->VoxelAt({x, 3, 0})->IsEmpty()) broken.push_back({x, 3, 0});
    }
    return broken;
  }
};

TEST_F(VoxelFloorInARoom, TheBlocksThatOneCrumblesCrumbleForTheOther) {
  Arrive("ann");
  ASSERT_TRUE(WaitInRoom("ann"));
  Arrive("bob");
  ASSERT_TRUE(WaitInRoom("bob"));
  // The template brings block kinds but no blocks, so each client gets its own row once both are
  // in the room.
  for (const char* name : {"ann", "bob"}) {
    world.Player(name);
    for (int x = 0; x < 4; ++x) VoxelWorld::Instance()->SetBlock({x, 3, 0}, "Stone");
  }
  world.Wait(0.5);
  // Bob has not yet heard that the race began: what ann sets off counts all the same.
  Scene("bob").CanBeActivated = false;
  // Also selects ann again after bob's controller was changed, so the activations below run in her
  // scene.
  VoxelSceneController& ann = Scene("ann");
  // Two characters on one block in one frame, and one on the next block.
  ann.ActivateVoxel({1.2f, 3.9f, 0.5f}, false);
  // 1.2 and 1.7 both fall in cell 1, while 3.5 falls in cell 3.
  ann.ActivateVoxel({1.7f, 3.9f, 0.5f}, false);
  ann.ActivateVoxel({3.5f, 3.9f, 0.5f}, false);
  EXPECT_EQ(ann.Voxels.size(), 2u) << "two on one block activate it once";
  // Long enough for the activations to arrive but short of the one second a stone needs to break,
  // so bob's entries are still there to count.
  world.Wait(0.3);
  EXPECT_EQ(Scene("bob").Voxels.size(), 2u) << "bob holds what ann activated";
  world.Wait(1.5);
  EXPECT_THAT(Broken("ann"), testing::ElementsAre(Vec3i(1, 3, 0), Vec3i(3, 3, 0)));
  EXPECT_THAT(Broken("bob"), testing::ElementsAre(Vec3i(1, 3, 0), Vec3i(3, 3, 0)));

  // The reload puts back the stones that crumbled and also forgets the activated voxels.
  Scene("bob").ReloadWorld();
  world.Wait(0.2);
  EXPECT_TRUE(Broken("bob").empty()) << "a new round on a whole floor";
  EXPECT_TRUE(Scene("bob").Voxels.empty());
}

}  // namespace
}  // namespace Voxform::CustomTools::VoxelController

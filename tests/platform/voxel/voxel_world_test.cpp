/*
 * Plays through a world of blocks: walking on it, breaking and damaging blocks, reloading, keeping
 * only near chunks, and building a model over time. Blocks are set by cell, and Step turns the
 * changes into the meshes of child objects named "Chunk". Characters are moved by calling Move
 * directly, without steps in between, so the blocks they meet are those of the last step or, after
 * Reload, of the same frame.
 */
#include "platform/voxel/voxel_world.h"

#include "platform/base/json.h"
#include "platform/physics/character_controller.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/types/type.h"
#include "support/app_test.h"

namespace platform::voxel {
namespace {

/// A world of stone and water, and a floor of 40 x 40 stone blocks laid across four chunks.
class VoxelWorldTest : public support::AppTest {
 protected:
  // The component belongs to the spawned object, so the reference is good for as long as that
  // object lives.
  VoxelWorld& MakeWorld() {
    VoxelWorld& world = *Spawn(R"({"components": {"VoxelWorld": {"waterLevel": -2, "blocks": [
        {"name": "Stone", "color": "#808080", "resistance": 30},
        {"name": "Pond", "renderType": "Water"},
        {"name": "Fern", "renderType": "CutoutCross"}]}}})")
                             .Get<VoxelWorld>();
    Step();
    return world;
  }

  void Floor(VoxelWorld& world) {
    // Cells from -20 to 19 each way make 40 * 40 = 1600 blocks and reach across the origin, where
    // negative cells must find their chunks too.
    for (int x = -20; x < 20; ++x) {
      for (int z = -20; z < 20; ++z) world.SetBlock({x, 0, z}, "Stone");
    }
    Step();
  }

  // The centre lies at half the height, which puts the object's position at its feet: standing on
  // blocks of layer 0 means a y of 1.
  CharacterController& Runner(Vec3 at) {
    SceneObject& object = Spawn(
        R"({"components": {"CharacterController": {"height": 1.8, "radius": 0.4, "center": [0, 0.9, 0]}}})");
    object.SetPosition(at);
    Step();
    return *object.Get<CharacterController>();
  }

  static std::vector<const MeshRenderer*> Chunks(VoxelWorld& world) {
    std::vector<const MeshRenderer*> chunks;
    for (SceneObject* child : world.Object().Children()) {
      if (child->name == "Chunk") chunks.push_back(child->Get<MeshRenderer>());
    }
    return chunks;
  }
};

TEST_F(VoxelWorldTest, ACharacterStandsAndRunsAcrossChunksOfBlocks) {
  VoxelWorld& world = MakeWorld();
  Floor(world);
  EXPECT_EQ(world.BlockCount(), 1600);
  // The cells from -20 to 19 touch the chunks that begin at -24, -16, -8, 0, 8 and 16, six each
  // way, 6 * 6 = 36.
  EXPECT_EQ(Chunks(world).size(), 36u) << "six chunks of eight each way round the origin";

  CharacterController& runner = Runner({-15, 3, 0.3f});
  // Two seconds at 20 a second would be a fall of 40, so the runner is stopped by the blocks and
  // not by the end of the loop.
  for (int frame = 0; frame < 120; ++frame) runner.Move({0, -20 * Time::Delta(), 0});
  EXPECT_NEAR(runner.Object().Position().y, 1.0f, 0.05f) << "on the blocks' tops";
  // Across the seams between blocks and between chunks, at a sprint, with gravity pressing down.
  for (int frame = 0; frame < 90; ++frame) runner.Move(Vec3(12, -4, 0) * Time::Delta());
  // 90 frames are 1.5 seconds, and at 12 a second that is 18: -15 + 18 = 3. A single snag at a
  // seam would leave the runner short of it.
  EXPECT_NEAR(runner.Object().Position().x, 3, 0.01f) << "nothing caught the runner";
  EXPECT_NEAR(runner.Object().Position().y, 1.0f, 0.05f);
  EXPECT_TRUE(runner.IsGrounded());
}

TEST_F(VoxelWorldTest, ADestroyedBlockLetsTheCharacterThroughAndAReloadBringsItBack) {
  VoxelWorld& world = MakeWorld();
  Floor(world);
  CharacterController& runner = Runner({5.5f, 1.02f, 5.5f});
  // A small push down from just above the blocks makes the contact that IsGrounded reports.
  runner.Move({0, -0.1f, 0});
  ASSERT_TRUE(runner.IsGrounded());

  // The mesh addresses before the change are kept, since a chunk that is made again gets a new
  // mesh and one left alone keeps its own.
  const std::vector<const MeshRenderer*> chunks = Chunks(world);
  std::vector<const Mesh*> before;
  for (const MeshRenderer* chunk : chunks) before.push_back(&chunk->CurrentMesh());
  // Cells 4 to 6 lie inside the chunk from 0 to 7 and touch none of its sides, so no neighbour has
  // faces to change. The hole spans 4 to 7, wide enough for a radius of 0.4 around 5.5.
  for (int x = 4; x <= 6; ++x) {
    for (int z = 4; z <= 6; ++z) world.Destroy({x, 0, z});
  }
  Step();
  int rebuilt = 0;
  for (std::size_t index = 0; index < chunks.size(); ++index)
    rebuilt += &chunks[index]->CurrentMesh() != before[index];
  EXPECT_EQ(rebuilt, 1) << "only the chunk that changed is made again";
  // Half a second at 10 a second takes the runner about 5 down, well below the floor.
  for (int frame = 0; frame < 30; ++frame) runner.Move({0, -10 * Time::Delta(), 0});
  EXPECT_LT(runner.Object().Position().y, 0) << "down the hole";

  // Put back over the hole in the frame of the reload, as a new round puts its players on the floor.
  world.Reload();
  EXPECT_EQ(world.BlockCount(), 1600);
  // No step runs between the reload and these moves, so the blocks must already stop a character
  // again, before any frame has passed.
  runner.Object().SetPosition({5.5f, 3, 5.5f});
  for (int frame = 0; frame < 60; ++frame) runner.Move({0, -10 * Time::Delta(), 0});
  EXPECT_NEAR(runner.Object().Position().y, 1.0f, 0.05f);
}

TEST_F(VoxelWorldTest, DamageShowsStepByStepAndNeverBreaksABlockByItself) {
  VoxelWorld& world = MakeWorld();
  world.SetBlock({0, 0, 0}, "Stone");
  // What the voxel holds is a coarse step for display, not the points: 1 point of 30 gives step 1,
  // and 16 of 30 give step 3. The points left are read through GetPlaceholder.
  const auto damage = [&] { return world.VoxelAt({0, 0, 0})->damage; };
  world.Damage({0, 0, 0}, 1);
  EXPECT_EQ(damage(), 1) << "the first point already shows";
  EXPECT_EQ(world.GetPlaceholder({0, 0, 0}).resistance, 29);
  world.Damage({0, 0, 0}, 15);
  EXPECT_EQ(damage(), 3);
  // More than is left: the resistance ends at 0 and not below, and the block stays until something
  // destroys it.
  world.Damage({0, 0, 0}, 100);
  EXPECT_EQ(world.GetPlaceholder({0, 0, 0}).resistance, 0);
  EXPECT_FALSE(world.VoxelAt({0, 0, 0})->IsEmpty());
  Step();
  const Mesh& look = Chunks(world).front()->CurrentMesh();
  // The block's own green is 0x80 of 0xFF, about 0.5, so less than 0.4 can only come from the
  // damage.
  EXPECT_LT(look.Vertices().front().color.g, 0.4f) << "a cracked block darkens";

  world.Reload();
  EXPECT_EQ(damage(), 0);
  EXPECT_EQ(world.GetPlaceholder({0, 0, 0}).resistance, 30);

  // Draws the restored block first, so that the darkening below comes from the new hit and not
  // from the old look.
  Step();
  world.Damage({0, 0, 0}, 30);
  // Six frames of a sixtieth of a second are the tenth that the look may take to follow.
  Step(6);
  EXPECT_LT(Chunks(world).front()->CurrentMesh().Vertices().front().color.g, 0.4f)
      << "a hit on a standing block shows within a tenth of a second";
}

TEST_F(VoxelWorldTest, OnlyTheChunksNearTheAnchorAreKept) {
  VoxelWorld& world = MakeWorld();
  world.keepDistance = 8;
  world.SetBlock({0, 0, 0}, "Stone");
  world.SetBlock({100, 0, 0}, "Stone");
  SceneObject& anchor = Spawn("{}");
  world.SetAnchor(&anchor);
  Step();
  // The children are in the order their chunks were made: first the one at the origin, then the
  // one at 100.
  const auto kept = [&] {
    std::vector<bool> active;
    for (SceneObject* child : world.Object().Children()) active.push_back(child->Active());
    return active;
  };
  EXPECT_EQ(kept(), (std::vector{true, false}));
  anchor.SetPosition({100, 0, 0});
  Step();
  // The far chunk was only deactivated, so its object is still there to be switched on when the
  // anchor comes near, and the other goes off in turn.
  EXPECT_EQ(kept(), (std::vector{false, true}));
}

TEST_F(VoxelWorldTest, AModelIsBuiltOverItsTimeAndThenReported) {
  VoxelWorld& world = MakeWorld();
  // A slab with a hole cut into it, and a plan with ferns on the rim, repeated twice along x.
  const auto model = std::make_shared<const VoxelModel>(*FromJson<VoxelModel>(*Json::Parse(R"({
      "key": {"#": "Stone", "f": "Fern"},
      "boxes": [{"type": "Stone", "from": [0, 0, 0], "size": [30, 1, 30]}, {"type": "", "from": [10, 0, 10], "size": [2, 1, 2]}],
      "layers": [{"y": 1, "repeat": [2, 1], "rows": ["f.f", "..."]}]})")));
  // The slab has 30 * 30 = 900 blocks, less 2 * 2 for the hole. The plan "f.f" has two ferns, and
  // repeated twice along x it adds four, at x 0, 2, 3 and 5.
  ASSERT_EQ(model->blocks.size(), 900u - 4 + 4);
  EXPECT_EQ(model->blocks.back().type, "Fern") << "from the bottom up";
  // The second copy starts at x 3, and its last fern is two further on.
  EXPECT_EQ(model->blocks.back().cell, Vec3i(5, 1, 0));
  int reported = 0;
  // The point lies in cell (0, 4, 0), which is where the model's own (0, 0, 0) goes. The half
  // second is the time over which the blocks appear.
  world.BuildModel(model, {0.5f, 4, 0.5f}, 0.5f, 0,
                   [&](const std::shared_ptr<const VoxelModel>& built, Vec3 at) {
                     EXPECT_EQ(built, model);
                     EXPECT_EQ(at, Vec3(0.5f, 4, 0.5f));
                     ++reported;
                   });
  // Three frames are 0.05 of the 0.5 seconds, so some blocks stand and most are still to come.
  Step(3);
  EXPECT_GT(world.BlockCount(), 0);
  EXPECT_LT(world.BlockCount(), static_cast<int>(model->blocks.size())) << "a part at a time";
  EXPECT_EQ(reported, 0);
  // Goes past the end of the building time; the count of 1 shows that the callback came once and
  // did not repeat in later frames.
  Wait(0.6);
  EXPECT_EQ(reported, 1);
  const VoxelModel::Block& first = model->blocks.front();
  // The model's cells are relative, so the first block is looked up four higher in the world.
  EXPECT_FALSE(world.VoxelAt(first.cell + Vec3i(0, 4, 0))->IsEmpty());
}

}  // namespace
}  // namespace platform::voxel

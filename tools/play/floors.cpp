#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "gameplay/modes/tnt_run_block.h"
#include "gameplay/modes/voxel_scene_controller.h"
#include "platform/scene/world.h"
#include "platform/voxel/voxel_world.h"
#include "script_error.h"
#include "stage.h"

// The verb that looks at what is left of an arena's floors, which fall away in the same way for everyone.
namespace play {
namespace {

/// The blocks of the current game's floors that are going or gone: falling blocks by id, and voxel blocks
/// by their centres. Each game times the fall of a block itself, so that is what two games agree on.
struct FloorState {
  std::vector<int> blocks;
  std::vector<platform::Vec3> voxels;
  int voxelsMissing = 0;

  bool Whole() const { return blocks.empty() && voxels.empty() && voxelsMissing == 0; }
  bool operator==(const FloorState& other) const { return blocks == other.blocks && voxels == other.voxels; }
  std::string Text() const {
    return fmt::format("{} blocks and {} voxels set off, {} voxels missing", blocks.size(), voxels.size(),
                       voxelsMissing);
  }
};

FloorState CurrentFloor() {
  FloorState state;
  for (const Gameplay::TNTRunBlock* block : platform::FindAll<Gameplay::TNTRunBlock>()) {
    if (block->Activated() || block->Destroyed()) state.blocks.push_back(block->id);
  }
  std::ranges::sort(state.blocks);
  using Voxform::CustomTools::VoxelController::VoxelSceneController;
  if (const VoxelSceneController* scene = VoxelSceneController::Instance()) {
    for (const auto& [centre, info] : scene->Voxels) state.voxels.push_back(centre);
  }
  if (const platform::voxel::VoxelWorld* world = platform::voxel::VoxelWorld::Instance())
    state.voxelsMissing = world->BuiltBlockCount() - world->BlockCount();
  return state;
}

}  // namespace

// "floor whole": nothing is falling or gone; "floor same NAME": something is, and the same as for NAME.
void Stage::Floor(const Command& command) {
  support::TestPlayer& self = Current(command);
  const bool whole = command.words[0] == "whole";
  if (!whole && (command.words[0] != "same" || command.words.size() < 2))
    throw ScriptError(command.line, "floor whole [SECONDS] | floor same NAME [SECONDS]");
  const std::size_t secondsAt = whole ? 1 : 2;
  const double seconds = command.words.size() > secondsAt ? Number(command, secondsAt) : 5;
  FloorState own, other;
  const auto holds = [&] {
    if (!whole) {
      world_.Player(command.words[1]).Game();
      other = CurrentFloor();
    }
    self.Game();
    own = CurrentFloor();
    return whole ? own.Whole() : !own.Whole() && own == other;
  };
  if (WaitUntil(holds, seconds, command.line)) return;
  throw ScriptError(command.line,
                    whole ? "the floor is not whole: " + own.Text()
                          : "here " + own.Text() + ", for " + command.words[1] + " " + other.Text());
}

}  // namespace play

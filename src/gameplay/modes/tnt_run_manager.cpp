/*
 * Keeps the scene's floor blocks in two indexes, by id for messages and by floor and cell for
 * finding what is under a player, and passes activations between clients. The indexes are built on
 * first use and built afresh in OnStart. Ids activated here gather in activatedBlocks until
 * OnLateUpdate sends them as one text; a receiving client raises onActivate on its own blocks with
 * those ids.
 */
#include "gameplay/modes/tnt_run_manager.h"

#include <cmath>

#include "core/log/debugger.h"
#include "gameplay/modes/math_pro.h"
#include "gameplay/modes/tnt_run_block.h"
#include "gameplay/modes/tnt_run_player.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "session/multiplier_main_manager.h"

namespace Gameplay {

using MultiplierSystem::MultiplierMainManager;

namespace {

struct CurrentManager {
  platform::Ref<TNTRunManager> manager;
};

}  // namespace

VELTO_COMPONENT(TNTRunManager);

void TNTRunManager::Describe(platform::Type<TNTRunManager>& type) {
  type.Method("ResetBlocks", &TNTRunManager::ResetBlocks)
      .Method("EnableBlocks", &TNTRunManager::EnableBlocks)
      .Remote("RPC_ActivateBlocks", &TNTRunManager::RPC_ActivateBlocks, platform::From::Anyone);
}

TNTRunManager* TNTRunManager::Instance() { return platform::Slot<CurrentManager>().manager.Get(); }

void TNTRunManager::OnCreate() { platform::Slot<CurrentManager>().manager = this; }

bool TNTRunManager::IsAvailable() {
  TNTRunManager* manager = Instance();
  // Blocks() is called first for its side effect: it builds the indexes if needed, and only that
  // build sets isAvailable_.
  return manager && (manager->Blocks(), manager->isAvailable_);
}

void TNTRunManager::OnStart() {
  activatedBlocks.clear();
  InitDictionaries();
}

const std::map<int, platform::Ref<TNTRunBlock>>& TNTRunManager::Blocks() {
  if (!built_) InitDictionaries();
  return _blocks;
}

const std::map<int, TNTRunManager::Floor>& TNTRunManager::BlocksVectorDict() {
  if (!built_) InitDictionaries();
  return _blocksVectorDict;
}

void TNTRunManager::InitDictionaries() {
  // Set before the search, so that a scene without blocks is not searched again on each query.
  built_ = true;
  _blocks.clear();
  _blocksVectorDict.clear();
  const std::vector<TNTRunBlock*> blocks = platform::FindAll<TNTRunBlock>();
  isAvailable_ = !blocks.empty();
  for (TNTRunBlock* block : blocks) {
    // Ids must be unique: a repeated one ends the build here, and that block and those after it
    // are in neither index.
    if (!_blocks.emplace(block->id, block).second) {
      CustomDebugger::Debugger::Error("<TNTRunManager> [InitDictionaries] two blocks have the id " +
                                      std::to_string(block->id));
      return;
    }
    AddVectorBlockToDict(static_cast<int>(std::floor(block->Object().Position().y)), *block);
  }
}

// A block is listed in every cell of its footprint and in a margin of one cell around it.
void TNTRunManager::AddVectorBlockToDict(int floor, TNTRunBlock& block) {
  Calculations::BorderInfo& border = block.Border();
  const int sx = static_cast<int>(std::ceil(border.originalSize.x));
  const int sz = static_cast<int>(std::ceil(border.originalSize.z));
  const Cell origin{platform::RoundToInt(border.Left()), platform::RoundToInt(border.Back())};
  // A block from x 3 to 5 has origin 3 and sx 2, so i covers cells 2 to 5. A player is looked up
  // by rounded position alone, and the margin lets one whose centre is just past the edge still
  // find the block.
  for (int i = -1; i <= sx; ++i) {
    for (int j = -1; j <= sz; ++j) AddVectorBlockToDict(floor, {origin.first + i, origin.second + j}, block);
  }
}

void TNTRunManager::AddVectorBlockToDict(int floor, Cell cell, TNTRunBlock& block) {
  _blocksVectorDict[floor][cell].emplace_back(&block);
}

const std::vector<TNTRunBlock*>& TNTRunManager::GetBlocksFor(const TNTRunPlayer& player) {
  tempBlocks.clear();
  if (!IsAvailable()) return tempBlocks;
  const platform::Vec3 position = player.Object().Position();
  const platform::Vec3 targetPosition{position.x, 0, position.z};
  const Cell cell{platform::RoundToInt(position.x), platform::RoundToInt(position.z)};
  // The floor is the highest one strictly below the feet.
  const auto above = _blocksVectorDict.upper_bound(static_cast<int>(std::ceil(position.y)) - 1);
  // With the player at y 5.3 the key sought is 5, at exactly 5.0 it is 4. The iterator stands on
  // the first floor beyond that key, so the floor wanted is the one before it, and begin means
  // that none is low enough.
  if (above == _blocksVectorDict.begin()) return tempBlocks;
  const Floor& floor = std::prev(above)->second;
  const auto listed = floor.find(cell);
  if (listed == floor.end()) return tempBlocks;
  const float radius = player.Radius();
  // The cell only narrows the choice; the border test with the unrounded position and the radius
  // decides.
  for (const platform::Ref<TNTRunBlock>& block : listed->second) {
    if (!block || !Calculations::MathPro::BoxInBorder(targetPosition, block->Border(), radius)) continue;
    tempBlocks.push_back(block.Get());
    if (radius == 0) break;
  }
  return tempBlocks;
}

void TNTRunManager::OnLateUpdate() {
  if (activatedBlocks.empty()) return;
  syncTimer += platform::Time::Delta();
  // The timer advances only while ids wait: at 0.004 seconds a frame they go out on the third
  // frame, at 0.02 on the first.
  if (syncTimer <= 0.01f) return;
  std::string ids;
  for (const int id : activatedBlocks) ids += (ids.empty() ? "" : ";") + std::to_string(id);
  if (MultiplierMainManager::IsInRoom())  // Outside a room nobody else is there to tell.
    MultiplierMainManager::SendRPC(Object(), "RPC_ActivateBlocks", platform::realtime::RpcTarget::Others,
                                   {ids});
  activatedBlocks.clear();
  syncTimer = 0;
}

void TNTRunManager::RPC_ActivateBlocks(const std::string& ids) {
  if (!MultiplierMainManager::RecieveRpcAllowed()) return;
  for (const std::string& piece : platform::Split(ids, ';')) {
    const std::optional<int> id = platform::ParseInt(piece);
    if (!id)
      return CustomDebugger::Debugger::Error("<TNTRunManager> [RPC_ActivateBlocks] not a block id: " + piece);
    const auto found = Blocks().find(*id);
    // Raises the event directly, since ActivateBlock would queue the id here and send it out
    // again.
    if (found != Blocks().end() && found->second) found->second->onActivate.Invoke();
  }
}

void TNTRunManager::ResetBlocks() {
  // Ids still unsent would otherwise set off blocks on the other clients after the reset.
  activatedBlocks.clear();
  for (const auto& [id, block] : Blocks()) {
    if (block) block->onReset.Invoke();
  }
}

void TNTRunManager::EnableBlocks() {
  for (const auto& [id, block] : Blocks()) {
    if (block) block->onEnable.Invoke();
  }
}

}  // namespace Gameplay

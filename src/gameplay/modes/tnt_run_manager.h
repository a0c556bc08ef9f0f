#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Gameplay {

class TNTRunBlock;
class TNTRunPlayer;

/// Finds the floor blocks under a player without testing every block: they are listed by floor and by
/// cell of 1 x 1 of the ground plane. Sends the blocks that this client activated to the others, once a
/// frame, so that the same floor falls away everywhere.
class TNTRunManager : public platform::Component {
 public:
  using Cell = std::pair<int, int>;  ///< World x and z.
  using Floor = std::map<Cell, std::vector<platform::Ref<TNTRunBlock>>>;

  static void Describe(platform::Type<TNTRunManager>& type);
  /// The scene's manager, remembered when it wakes: every player asks for it in every frame, on maps
  /// without one too.
  static TNTRunManager* Instance();
  /// The scene has blocks.
  static bool IsAvailable();

  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

  void InitDictionaries();
  void AddVectorBlockToDict(int floor, TNTRunBlock& block);
  void AddVectorBlockToDict(int floor, Cell cell, TNTRunBlock& block);
  /// The blocks under the player, on the floor just below its feet. The list is reused by the next query.
  const std::vector<TNTRunBlock*>& GetBlocksFor(const TNTRunPlayer& player);
  void BlockActivated(int id) { activatedBlocks.push_back(id); }

  void RPC_ActivateBlocks(const std::string& ids);
  void ResetBlocks();
  void EnableBlocks();

  const std::map<int, platform::Ref<TNTRunBlock>>& Blocks();
  const std::map<int, Floor>& BlocksVectorDict();

 private:
  bool built_ = false;
  bool isAvailable_ = false;
  std::map<int, Floor> _blocksVectorDict;
  std::map<int, platform::Ref<TNTRunBlock>> _blocks;
  std::vector<int> activatedBlocks;  ///< Activated here and not yet sent.
  float syncTimer = 0;
  std::vector<TNTRunBlock*> tempBlocks;
};

}  // namespace Gameplay

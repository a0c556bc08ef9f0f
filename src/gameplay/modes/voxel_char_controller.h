#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace Voxform::CustomTools::VoxelController {

/// On a player or a bot: activates the voxel block under the feet every frame, tells the scene whether the
/// character stands on voxels, lifts a bot that sank into a block back onto it, and ends a player's run
/// each time the player falls to the water.
class VoxelCharController : public platform::Component {
 public:
  struct ActionClass {
    static void Describe(platform::Type<ActionClass>& type);

    std::string Name;  ///< "OnVoxel" or "OffVoxel".
    platform::Event<> Actions;
  };

  static void Describe(platform::Type<VoxelCharController>& type);

  /// For a player, only while it is still in the water that ended its run.
  bool IsFinished() const { return _IsFinished; }
  void SetIsFinished(bool finished) { _IsFinished = finished; }
  bool OnVoxel() const { return _OnVoxel; }
  void SetOnVoxel(bool onVoxel);
  void Respawn() { SetIsFinished(false); }

  void OnStart() override;
  void OnUpdate() override;

  platform::Vec3 positionOffset;  ///< From the character's position to its feet.
  bool IsBot = false;
  std::vector<ActionClass> Actions;
  std::map<std::string, platform::Event<>> ActionsDic;

 private:
  bool _IsFinished = false;
  bool _OnVoxel = true;
};

}  // namespace Voxform::CustomTools::VoxelController

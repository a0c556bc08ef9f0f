#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform::voxel {
struct VoxelChunk;
}

namespace Voxform::CustomTools::VoxelController {

/// Makes a map's voxel floor crumble: a block that a character stands on is activated, and loses health
/// every half second until it breaks. Each activation goes to the other clients, so that the same blocks
/// crumble everywhere, while each client counts the blocks' time itself.
class VoxelSceneController : public platform::Component {
 public:
  /// An activated block, kept after it has broken.
  struct VoxelInfo {
    int health = 70;
    platform::voxel::VoxelChunk* voxelChunk = nullptr;
    platform::Vec3i placeHolder{0};  ///< The cell whose placeholder holds the block's resistance.
    int voxelIndex = 0;
    float hitTimer = 0;
  };

  struct CentreOrder {
    bool operator()(const platform::Vec3& a, const platform::Vec3& b) const {
      return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    }
  };

  static void Describe(platform::Type<VoxelSceneController>& type);
  /// Set when the component wakes.
  static VoxelSceneController* Instance();

  /// The walkable top of the usable block at `pos`, or zero without one; activates it while that is allowed.
  platform::Vec3 ActivateVoxel(platform::Vec3 pos, bool debug) { return Activate(pos, debug, false); }
  void VoxelDamage();
  void RPC_VoxelActivate(platform::Vec3 pos);
  void VoxelsCanBeActivated(bool state) { CanBeActivated = state; }
  /// Every block comes back whole, and "VoxformReload" follows a second later.
  void ReloadWorld();
  void CheckVoxelVolume(platform::Vec3 pos);

  void OnCreate() override;
  void OnUpdate() override { VoxelDamage(); }

  std::map<platform::Vec3, VoxelInfo, CentreOrder> Voxels;
  bool CanBeActivated = false;
  platform::Vec3 VoxelVolume{0, 0.5f, 0};
  bool VoxelVolumeChecked = false;

 private:
  /// `sent` marks an activation that another client made while the race ran there.
  platform::Vec3 Activate(platform::Vec3 pos, bool debug, bool sent);

  std::vector<VoxelInfo*> crumbling_;  ///< The entries of `Voxels` still taking hits, oldest first.
};

}  // namespace Voxform::CustomTools::VoxelController

#include "gameplay/modes/voxel_scene_controller.h"

#include <string>
#include <string_view>

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/log/debugger.h"
#include "platform/base/format.h"
#include "platform/physics/queries.h"
#include "platform/scene/app.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "platform/voxel/voxel_world.h"
#include "session/multiplier_main_manager.h"

namespace Voxform::CustomTools::VoxelController {
namespace {

using MultiplierSystem::MultiplierMainManager;
using platform::voxel::VoxelWorld;

struct CurrentController {
  platform::Ref<VoxelSceneController> controller;
};

constexpr float kHitSeconds = 0.5f;
constexpr int kHitPoints = 10;
// The walkable surface is measured against what the voxel world's chunks are drawn on.
constexpr char kSurfaceLayer[] = "TransparentFX";

std::string Text(platform::Vec3 point) {
  const auto number = [](float value) { return platform::FormatNumber(value, "0.00"); };
  return "(" + number(point.x) + ", " + number(point.y) + ", " + number(point.z) + ")";
}

void Explain(bool debug, std::string_view why) {
  if (debug) CustomDebugger::Debugger::Log("<VoxelSceneController> [ActivateVoxel] " + std::string(why));
}

// The point is written out only for a log that is kept: activation runs for every racer on every frame.
void Explain(bool debug, std::string_view why, platform::Vec3 point) {
  if (debug) Explain(debug, std::string(why) + Text(point));
}

}  // namespace

VELTO_COMPONENT(VoxelSceneController);

void VoxelSceneController::Describe(platform::Type<VoxelSceneController>& type) {
  type.Field("CanBeActivated", &VoxelSceneController::CanBeActivated)
      .Method("VoxelsCanBeActivated", &VoxelSceneController::VoxelsCanBeActivated)
      .Method("ReloadWorld", &VoxelSceneController::ReloadWorld)
      .Remote("RPC_VoxelActivate", &VoxelSceneController::RPC_VoxelActivate, platform::From::Anyone);
}

VoxelSceneController* VoxelSceneController::Instance() {
  return platform::Slot<CurrentController>().controller.Get();
}

void VoxelSceneController::OnCreate() { platform::Slot<CurrentController>().controller = this; }

platform::Vec3 VoxelSceneController::Activate(platform::Vec3 pos, bool debug, bool sent) {
  VoxelWorld* world = VoxelWorld::Instance();
  if (!world) return {};
  if (pos.y <= world->waterLevel) {
    Explain(debug, "pos.y <= VoxformEnvironment.instance.waterLevel");
    return {};
  }
  const VoxelWorld::Lookup lookup = world->Find(pos);
  if (!lookup.chunk) {
    Explain(debug, "chunk == null");
    return {};
  }
  const platform::voxel::Voxel& voxel = lookup.Get();
  if (voxel.IsEmpty()) {
    Explain(debug, "v.isEmpty");
    return {};
  }
  if (world->KindOf(voxel)->renderType == platform::voxel::RenderType::CutoutCross) {
    Explain(debug, "v.type.renderType == RenderType.CutoutCross");
    return {};
  }
  if (world->HasWater(voxel)) {
    Explain(debug, "v.hasWater");
    return {};
  }
  const platform::Vec3 centre = VoxelWorld::CenterOf(lookup.cell);
  CheckVoxelVolume(centre);
  const platform::Vec3 surface = centre + VoxelVolume;
  if (!CanBeActivated && !sent) {
    Explain(debug, "!CanBeActivated return ", surface);
  } else if (Voxels.contains(centre)) {
    Explain(debug, "Voxels.ContainsKey(voxelPosition) return ", surface);
  } else {
    const VoxelWorld::Placeholder& placeholder = world->GetPlaceholder(lookup.cell);
    VoxelInfo& info = Voxels[centre] = {.health = placeholder.resistance,
                                        .voxelChunk = lookup.chunk,
                                        .placeHolder = lookup.cell,
                                        .voxelIndex = lookup.index};
    crumbling_.push_back(&info);
    if (MultiplierMainManager::IsInRoom())  // Outside a room nobody else is there to tell.
      MultiplierMainManager::SendRPC(Object(), "RPC_VoxelActivate", platform::realtime::RpcTarget::Others,
                                     {platform::ToJson(centre)});
    Explain(debug, "Activate voxel return ", surface);
  }
  return surface;
}

// The first hit shows the damage at once; later ones keep what is left of the block in step with its health.
// The blocks already broken stay listed, so that none is activated twice, but are passed over.
void VoxelSceneController::VoxelDamage() {
  VoxelWorld* world = VoxelWorld::Instance();
  if (!world) return;
  std::erase_if(crumbling_, [](const VoxelInfo* info) { return info->health < 1; });
  for (std::size_t i = 0; i < crumbling_.size(); ++i) {
    VoxelInfo& info = *crumbling_[i];
    if (info.hitTimer > 0) {
      info.hitTimer -= platform::Time::Delta();
      continue;
    }
    const int remaining = world->GetPlaceholder(info.placeHolder).resistance;
    if (info.health == remaining) world->Damage(info.placeHolder, 1);
    info.health -= kHitPoints;
    if (info.health <= 0) {
      world->Destroy(info.placeHolder);
    } else {
      const float share = static_cast<float>(world->GetPlaceholder(info.placeHolder).resistance) / 1.5f;
      if (share > static_cast<float>(info.health)) world->Damage(info.placeHolder, static_cast<int>(share));
    }
    info.hitTimer = kHitSeconds;
  }
}

// The sender's race may have begun a moment before this client heard of it: its activation still counts here,
// or the two floors would differ for the rest of the round.
void VoxelSceneController::RPC_VoxelActivate(platform::Vec3 pos) {
  if (MultiplierMainManager::RecieveRpcAllowed()) Activate(pos, false, true);
}

void VoxelSceneController::ReloadWorld() {
  if (VoxelWorld* world = VoxelWorld::Instance()) {
    world->DestroyAll();
    world->Reload();
  }
  Voxels.clear();
  crumbling_.clear();
  After(1.0, [] { GlobalEventSystem::ges_Main::Call(GlobalEventSystem::Keys::kVoxformReload, {}); });
}

void VoxelSceneController::CheckVoxelVolume(platform::Vec3 pos) {
  if (VoxelVolumeChecked) return;
  const platform::ColliderFilter filter{.layers =
                                            platform::LayerMask::Only(platform::LayerIndex(kSurfaceLayer))};
  const std::optional<platform::RayHit> hit =
      platform::Raycast(pos + platform::Vec3(0, 3, 0), {0, -1, 0}, 5, filter);
  if (!hit) return;
  VoxelVolume = {0, glm::distance(pos, hit->point), 0};
  VoxelVolumeChecked = true;
}

}  // namespace Voxform::CustomTools::VoxelController

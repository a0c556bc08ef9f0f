#include "gameplay/modes/voxel_char_controller.h"

#include <algorithm>
#include <cmath>

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/log/debugger.h"
#include "gameplay/modes/voxel_scene_controller.h"
#include "platform/physics/character_controller.h"
#include "platform/realtime/views/network_view.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/voxel/voxel_world.h"
#include "session/multiplier_main_manager.h"

namespace Voxform::CustomTools::VoxelController {
namespace {

using MultiplierSystem::MultiplierMainManager;

// The local player's body carries no view of its own; a networked copy is the local one when it is ours.
bool OwnedHere(platform::SceneObject& object) {
  return !object.Get<platform::realtime::NetworkView>() || MultiplierMainManager::IsMine(object);
}

// A body whose middle is over a gap can still stand on the rim or the corner of a block beside it, and would
// stand there for ever: every block that the foot of its capsule reaches over counts as well.
platform::Vec3 UnderTheRim(VoxelSceneController& scene, const platform::SceneObject& self,
                           platform::Vec3 feet) {
  const auto* body = self.Get<platform::CharacterController>();
  if (!body || !body->IsGrounded()) return {};
  const float reach = body->radius + body->skinWidth + 0.05f;
  platform::Vec3 surface;
  for (int x = static_cast<int>(std::floor(feet.x - reach));
       x <= static_cast<int>(std::floor(feet.x + reach)); ++x) {
    for (int z = static_cast<int>(std::floor(feet.z - reach));
         z <= static_cast<int>(std::floor(feet.z + reach)); ++z) {
      const platform::Vec2 nearest(std::clamp(feet.x, static_cast<float>(x), static_cast<float>(x + 1)),
                                   std::clamp(feet.z, static_cast<float>(z), static_cast<float>(z + 1)));
      if (glm::distance(nearest, platform::Vec2(feet.x, feet.z)) > reach) continue;
      const platform::Vec3 found = scene.ActivateVoxel({x + 0.5f, feet.y, z + 0.5f}, false);
      if (surface == platform::Vec3(0)) surface = found;
    }
  }
  return surface;
}

}  // namespace

VELTO_COMPONENT(VoxelCharController);

void VoxelCharController::ActionClass::Describe(platform::Type<ActionClass>& type) {
  type.Field("Name", &ActionClass::Name).Field("Actions", &ActionClass::Actions);
}

void VoxelCharController::Describe(platform::Type<VoxelCharController>& type) {
  type.Field("positionOffset", &VoxelCharController::positionOffset)
      .Field("IsBot", &VoxelCharController::IsBot)
      .Field("Actions", &VoxelCharController::Actions)
      .Method("SetIsFinished", &VoxelCharController::SetIsFinished)
      .Method("Respawn", &VoxelCharController::Respawn);
}

void VoxelCharController::SetOnVoxel(bool onVoxel) {
  if (onVoxel != _OnVoxel) {
    const auto action = ActionsDic.find(onVoxel ? "OnVoxel" : "OffVoxel");
    if (action != ActionsDic.end()) action->second.Invoke();
  }
  _OnVoxel = onVoxel;
}

void VoxelCharController::OnStart() {
  for (ActionClass& action : Actions) ActionsDic[action.Name] = std::move(action.Actions);
  Actions.clear();
  if (IsBot || !OwnedHere(Object())) return;
  platform::voxel::VoxelWorld* world = platform::voxel::VoxelWorld::Instance();
  if (!world)
    return CustomDebugger::Debugger::Log("<VoxelCharController> [Start] VoxformEnvironment not found");
  world->SetAnchor(&Object());
}

void VoxelCharController::OnUpdate() {
  if (IsBot && (!MultiplierMainManager::IsMaster() || _IsFinished)) return;
  VoxelSceneController* scene = VoxelSceneController::Instance();
  platform::voxel::VoxelWorld* world = platform::voxel::VoxelWorld::Instance();
  if (!scene || !world) return;
  platform::SceneObject& self = Object();
  const platform::Vec3 position = self.Position();
  const platform::Vec3 feet = position + positionOffset * self.Scale().y;
  platform::Vec3 surface = scene->ActivateVoxel(feet, false);
  if (surface == platform::Vec3(0)) surface = UnderTheRim(*scene, self, feet);
  SetOnVoxel(surface != platform::Vec3(0));
  if (IsBot && surface.y > position.y) self.SetPosition({position.x, surface.y, position.z});
  if (IsBot) return;
  // A player who is back above the water has been put on the floor again, whoever did it and whenever: the
  // next fall ends the run again. Otherwise a fall that a race did not count, such as one while it waits,
  // would leave the player finished, and the next race could never put the player out.
  if ((position + positionOffset).y > world->waterLevel) {
    _IsFinished = false;
  } else if (!_IsFinished) {
    GlobalEventSystem::ges_Main::Call(GlobalEventSystem::Keys::kFinishTrigger,
                                      {platform::Ref<platform::SceneObject>(&self)});
  }
}

}  // namespace Voxform::CustomTools::VoxelController

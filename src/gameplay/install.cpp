/*
 * Fills hooks of the session and the world-space UI with callbacks that query gameplay state on
 * each call, so their answers follow later changes of map and camera.
 */
#include "gameplay/install.h"

#include "core/ui/world_space/world_canvas_element.h"
#include "gameplay/character/camera/basic_camera.h"
#include "gameplay/maps/map_data_info.h"
#include "gameplay/maps/maps_manager.h"
#include "platform/scene/app.h"
#include "session/session_hooks.h"

namespace gameplay {

void Install() {
  auto& session = platform::Slot<MultiplierSystem::SessionHooks>();
  // Becomes true only when MapDataInfo has set its marker, which on a voxel map waits for the
  // models.
  session.mapLoaded = [] { return MapsSystem::MapDataInfo::Instance() != nullptr; };
  session.lastMapName = [] { return MapsSystem::MapsManager::LastMapName(); };
  platform::Slot<UI::WorldSpace::WorldSpaceHooks>().activeCamera = []() -> platform::SceneObject* {
    CharacterModule::BasicCamera* camera = CharacterModule::BasicCamera::ActiveCamera();
    return camera ? &camera->Object() : nullptr;
  };
}

}  // namespace gameplay

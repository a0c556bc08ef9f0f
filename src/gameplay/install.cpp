#include "gameplay/install.h"

#include "gameplay/maps/map_data_info.h"
#include "gameplay/maps/maps_manager.h"
#include "platform/scene/app.h"
#include "session/session_hooks.h"

namespace gameplay {

void Install() {
  auto& session = platform::Slot<MultiplierSystem::SessionHooks>();
  session.mapLoaded = [] { return MapsSystem::MapDataInfo::Instance() != nullptr; };
  session.lastMapName = [] { return MapsSystem::MapsManager::LastMapName(); };
}

}  // namespace gameplay

#include "gameplay/install.h"

#include "gameplay/character/course_start.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "session/session_hooks.h"

namespace gameplay {

void Install() {
  auto& session = platform::Slot<MultiplierSystem::SessionHooks>();
  // Until maps are launched from their list, the course that is loaded is the map.
  session.mapLoaded = [] { return platform::FindFirst<CharacterModule::CourseStart>() != nullptr; };
  session.lastMapName = [] { return platform::Scenes::Current(); };
}

}  // namespace gameplay

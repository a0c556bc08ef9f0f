/*
 * Registers the environment component and finds the one that serves the whole scene.
 */
#include "platform/render/environment.h"

#include "platform/render/camera.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace platform {

VELTO_COMPONENT(Environment);

void Environment::Describe(Type<Environment>& type) { type.Field("atmosphere", &Environment::atmosphere); }

Environment* Environment::OfScene() {
  Environment* newest = nullptr;
  for (Environment* environment : FindAll<Environment>()) {
    // A later match replaces an earlier one; without a match the result stays null.
    if (environment->Running() && !environment->Object().Get<Camera>()) newest = environment;
  }
  return newest;
}

}  // namespace platform

/*
 * Requests the scenery named by `path` when the component starts and instantiates the answer under
 * its own object.
 */
#include "gameplay/maps/map_dressing.h"

#include "gameplay/bundles/bundle_loading_manager.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace MapsSystem {

VELTO_COMPONENT(MapDressing);

void MapDressing::Describe(platform::Type<MapDressing>& type) { type.Field("path", &MapDressing::path); }

void MapDressing::OnStart() {
  // The answer can come after this object is gone, so the callback holds a Ref and tests it.
  const platform::Ref<MapDressing> self = this;
  ResourcesLoader::RequestResource::Load(path, [self](platform::Template object, const std::string&) {
    if (self && object) object.Instantiate(&self->Object());
  });
}

}  // namespace MapsSystem

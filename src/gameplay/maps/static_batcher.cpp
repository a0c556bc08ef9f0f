/*
 * Flattens the hierarchy below its object when it starts, then puts the renderers found there into
 * one static batch named by the root's id.
 */
#include "gameplay/maps/static_batcher.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Lighting {

VELTO_COMPONENT(StaticBatcher);

void StaticBatcher::Describe(platform::Type<StaticBatcher>& /*type*/) {}

void StaticBatcher::OnStart() {
  platform::SceneObject& root = Object();
  const std::vector<platform::MeshRenderer*> renderers = root.GetAllBelow<platform::MeshRenderer>(true);
  std::vector<platform::SceneObject*> found;
  const auto collect = [&](auto& self, const platform::SceneObject& parent) -> void {
    for (platform::SceneObject* child : parent.Children()) {
      found.push_back(child);
      self(self, *child);
    }
  };
  collect(collect, root);
  // Moving starts only after the walk is complete, because reparenting changes the child lists
  // that the walk iterates over.
  for (platform::SceneObject* object : found) object->SetParent(&root);
  for (platform::MeshRenderer* renderer : renderers) {
    // A renderer on the root itself stays out of the batch.
    if (&renderer->Object() != &root) renderer->SetStaticBatch(root.Id());
  }
}

}  // namespace Lighting

/*
 * Looks through the mesh renderers below a figure, skipping parts not running or about to go, and
 * stops at the first match.
 */
#include "figure_wears.h"

#include "platform/render/mesh_renderer.h"

namespace play {

bool Wears(const platform::SceneObject& figure, const std::string& item) {
  for (const platform::MeshRenderer* part : figure.GetAllBelow<platform::MeshRenderer>()) {
    if (!part->Running() || part->Object().Doomed()) continue;
    if (part->Object().name == item) return true;
    for (const platform::Material& material : part->Materials()) {
      // The underscore keeps "hat" from matching "hat2_blue".
      if (material.Name().starts_with(item + "_")) return true;
    }
  }
  return false;
}

}  // namespace play

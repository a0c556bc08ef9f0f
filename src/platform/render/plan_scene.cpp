/*
 * Gathers the running renderers' solids, the baked lightmap and one view per running camera into a
 * plan, leaving quality and draw lists at their defaults.
 */
#include "platform/render/plan_scene.h"

#include "platform/input/screen.h"
#include "platform/render/baked_lighting.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace platform {

PicturePlan PlanScene() {
  PicturePlan plan{.size = Screen::Size(), .solids = MeshRenderer::CollectSolids()};
  plan.lightmap = BakedLighting::Current().Stack();
  for (Camera* camera : Camera::AllRunning()) plan.views.push_back(camera->CurrentView());
  return plan;
}

}  // namespace platform

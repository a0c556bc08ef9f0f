#include "platform/render/plan_scene.h"

#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace platform {

PicturePlan PlanScene() {
  PicturePlan plan{.size = Screen::Size(), .solids = MeshRenderer::CollectSolids()};
  for (Camera* camera : Camera::AllRunning()) plan.views.push_back(camera->CurrentView());
  return plan;
}

}  // namespace platform

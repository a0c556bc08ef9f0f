/*
 * Joins the planned scene, the device's quality and the canvases' draw lists into the plan of one
 * picture.
 */
#include "platform/device/plan_picture.h"

#include "platform/device/device.h"
#include "platform/render/plan_scene.h"
#include "platform/scene/app.h"
#include "platform/ui/canvas.h"

namespace platform {

PicturePlan PlanPicture() {
  PicturePlan plan = PlanScene();
  plan.quality = Slot<Device>().CurrentQuality();
  plan.drawLists = DrawCanvases();
  return plan;
}

}  // namespace platform

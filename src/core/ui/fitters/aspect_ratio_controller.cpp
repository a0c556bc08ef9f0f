/*
 * Sets the ratio of the object's aspect fitter from its number of children or from the shape of
 * the screen. This happens when `UpdateController` is called, and on every update while
 * `forceUpdate` is on.
 */
#include "core/ui/fitters/aspect_ratio_controller.h"

#include <algorithm>

#include "platform/input/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Utility {

VELTO_COMPONENT(AspectRatioController);

void AspectRatioController::Describe(platform::Type<AspectRatioController>& type) {
  type.Field("controllType", &AspectRatioController::controllType)
      .Field("axis", &AspectRatioController::axis)
      .Field("forceUpdate", &AspectRatioController::forceUpdate)
      .Method("UpdateController", &AspectRatioController::UpdateController);
}

void AspectRatioController::OnUpdate() {
  if (forceUpdate) UpdateController();
}

void AspectRatioController::UpdateController() {
  // Looked up once and kept; while there is no fitter, each call searches again and changes
  // nothing.
  if (!_ratio) _ratio = Object().Get<platform::AspectFitter>();
  if (!_ratio) return;
  const auto& children = Object().Children();
  const bool vertical = axis == Axis::Vertical;
  float ratio = 1;
  switch (controllType) {
    case ControllType::FromChildCount: {
      const auto count = static_cast<float>(children.size());
      // Four children give 4 along the horizontal axis and 0.25 along the vertical one.
      ratio =
          vertical && count > 0 ? 1 / count : count;  // No children: no ratio, rather than an endless one.
      break;
    }
    case ControllType::FromActiveChildCount: {
      // With two of five children inactive the count is 3.
      const auto count = static_cast<float>(std::ranges::count_if(
          children, [](const platform::SceneObject* child) { return child->Active(); }));
      ratio = vertical && count > 0 ? 1 / count : count;
      break;
    }
    case ControllType::FronScreenRatio: {
      const platform::Vec2i screen = platform::Screen::Size();
      // Ignores `axis`: 1920 by 1080 gives about 1.78. The casts keep the fraction that a division
      // of whole numbers would drop.
      ratio = static_cast<float>(screen.x) / static_cast<float>(screen.y);
      break;
    }
  }
  _ratio->ratio = ratio;
}

}  // namespace Utility

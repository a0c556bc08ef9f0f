#pragma once

#include "platform/render/picture_plan.h"

namespace platform {

/// What the current app's cameras see, at the screen's size and without the user interface.
PicturePlan PlanScene();

}  // namespace platform

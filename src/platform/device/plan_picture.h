#pragma once

#include "platform/render/picture_plan.h"

namespace platform {

/// All that the player of the current app sees now. Draw it before the app's next frame.
PicturePlan PlanPicture();

}  // namespace platform

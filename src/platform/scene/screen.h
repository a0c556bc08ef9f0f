#pragma once

#include "platform/base/math.h"
#include "platform/scene/app.h"

namespace platform {

/// The size of the current app's picture in pixels, whether or not there is a window.
class Screen {
 public:
  static Vec2i Size() { return Slot<Screen>().size_; }
  static void SetSize(Vec2i size) { Slot<Screen>().size_ = size; }

 private:
  Vec2i size_{1280, 720};
};

}  // namespace platform

#pragma once

#include <optional>
#include <string_view>

#include "platform/base/math.h"
#include "platform/scene/app.h"

namespace platform {

/// The size in pixels of what the player sees and touches. Positions on it count from the bottom left.
class Screen {
 public:
  static Vec2i Size() { return Slot<Screen>().size_; }
  static void SetSize(Vec2i size) { Slot<Screen>().size_ = glm::max(size, Vec2i(1)); }

  static std::optional<Vec2i> ParseSize(std::string_view text);  ///< Such as "1280x720".

 private:
  Vec2i size_{1280, 720};
};

}  // namespace platform

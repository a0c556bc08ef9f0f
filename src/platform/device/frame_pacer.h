#pragma once

#include <optional>

namespace platform {

/// Decides how many fixed frames to run before each picture, so that game time keeps up with the clock.
class FramePacer {
 public:
  /// The frames that are due at `now`, which then count as run. Time lost in a long stall is not made up.
  int TakeDueFrames(double now, int frameRate);

 private:
  std::optional<double> nextFrame_;
};

}  // namespace platform

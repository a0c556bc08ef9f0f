#pragma once

#include <array>
#include <optional>

namespace platform {

/// Decides how many fixed frames to run before each picture, so that game time keeps up with the clock, and
/// when to show each picture, so that pictures follow each other evenly.
class FramePacer {
 public:
  /// The frames that are due at `now`, which then count as run. Time lost in a long stall is not made up.
  int TakeDueFrames(double now, int frameRate);
  /// When the next frame falls due: until then the loop has nothing to do.
  double NextFrameAt(double now) const { return nextFrame_.value_or(now); }

  /// When to show the picture of the frames just taken, which was ready at `drawn`: as long after their due
  /// time as drawing took for nearly every recent picture, so that a quicker one waits for the slow ones and
  /// the pictures keep an even beat. Never later than most of a frame after it was due.
  double ShowAt(double drawn);

 private:
  static constexpr int kRemembered = 64;

  std::optional<double> nextFrame_;
  double frame_ = 1.0 / 60;
  std::array<double, kRemembered> drawTimes_{};  ///< From a picture's due time to its being ready.
  int drawn_ = 0;
};

}  // namespace platform

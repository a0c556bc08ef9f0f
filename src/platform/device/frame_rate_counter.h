#pragma once

namespace platform {

/// How many pictures a second the player sees, which on a slow machine is fewer than the frames that run:
/// `Slot<FrameRateCounter>()`.
class FrameRateCounter {
 public:
  void CountPicture(double seconds);  ///< At that time of the device's clock.
  void Reset() { *this = {}; }        ///< For when drawing stops on purpose.

  /// Over the last half second; 0 while nothing is being drawn.
  int PerSecond() const { return perSecond_; }

 private:
  double periodStart_ = 0;
  int pictures_ = -1;  ///< The first only starts the period.
  int perSecond_ = 0;
};

}  // namespace platform

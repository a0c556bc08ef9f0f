/*
 * Averages the picture rate over periods of at least half a second: 31 pictures in 0.52 seconds
 * give 60.
 */
#include "platform/device/frame_rate_counter.h"

#include "platform/base/format.h"

namespace platform {

void FrameRateCounter::CountPicture(double seconds) {
  constexpr double kPeriod = 0.5;
  if (++pictures_ == 0) periodStart_ = seconds;
  if (seconds - periodStart_ < kPeriod) return;
  perSecond_ = RoundToInt(pictures_ / (seconds - periodStart_));
  periodStart_ = seconds;
  pictures_ = 0;
}

}  // namespace platform

#include "platform/device/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace platform {

int FramePacer::TakeDueFrames(double now, int frameRate) {
  constexpr double kLongestCatchUp = 0.25;
  const double frame = 1.0 / frameRate;
  const double next = std::max(nextFrame_.value_or(now), now - kLongestCatchUp);
  if (now < next) return 0;

  // A display that beats in step with the frames must not get none and two in turn from its jitter, so the
  // second frame is only due when it is half a frame late.
  const int due = std::max(1, static_cast<int>(std::floor((now - next) / frame + 0.5)));
  nextFrame_ = next + due * frame;
  return due;
}

}  // namespace platform

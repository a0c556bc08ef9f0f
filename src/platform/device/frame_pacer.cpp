#include "platform/device/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace platform {

int FramePacer::TakeDueFrames(double now, int frameRate) {
  constexpr double kLongestCatchUp = 0.25;
  frame_ = 1.0 / frameRate;
  const double next = std::max(nextFrame_.value_or(now), now - kLongestCatchUp);
  if (now < next) return 0;

  // A display that beats in step with the frames must not get none and two in turn from its jitter, so the
  // second frame is only due when it is half a frame late.
  const int due = std::max(1, static_cast<int>(std::floor((now - next) / frame_ + 0.5)));
  nextFrame_ = next + due * frame_;
  return due;
}

double FramePacer::ShowAt(double drawn) {
  // Most of a frame at the longest, so that a slow stretch cannot hold every picture back by a whole frame.
  constexpr double kLongestHold = 0.9;
  constexpr double kShare = 0.98;  // of the recent pictures that are ready by the time chosen
  const double due = NextFrameAt(drawn) - frame_;
  drawTimes_[drawn_++ % kRemembered] = std::clamp(drawn - due, 0.0, frame_);

  std::array<double, kRemembered> recent = drawTimes_;
  const int count = std::min(drawn_, kRemembered);
  const auto chosen = recent.begin() + static_cast<int>(kShare * (count - 1));
  std::nth_element(recent.begin(), chosen, recent.begin() + count);
  return std::max(drawn, due + std::min(*chosen, kLongestHold * frame_));
}

}  // namespace platform

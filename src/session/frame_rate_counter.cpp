/*
 * Frames are counted until at least half a second has passed, then divided by the time that really
 * went by, so `Current` returns the last finished period's rate.
 */
#include "session/frame_rate_counter.h"

#include "platform/scene/app.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace MultiplierSystem {
namespace {

constexpr double kPeriodSeconds = 0.5;

}  // namespace

VELTO_COMPONENT(FrameRateCounter);

void FrameRateCounter::Describe(platform::Type<FrameRateCounter>& /*type*/) {}

int FrameRateCounter::Current() {
  const FrameRateCounter* counter = platform::Singleton<FrameRateCounter>();
  return counter ? counter->rate_ : 0;
}

void FrameRateCounter::OnUpdate() {
  const double now = platform::App::Current().DeviceClock().Seconds();
  if (periodStart_ < 0) periodStart_ = now;
  ++frames_;
  if (now - periodStart_ < kPeriodSeconds) return;
  // The fraction is dropped: 31 frames in 0.52 s give 59.
  rate_ = static_cast<int>(frames_ / (now - periodStart_));
  frames_ = 0;
  periodStart_ = now;
}

}  // namespace MultiplierSystem

/*
 * Keeps a sliding window of samples and takes its offset from one of them.
 */
#include "platform/realtime/client/network_clock.h"

#include <algorithm>

namespace platform::realtime {

void NetworkClock::AddSample(double asked, double relayTime, double answered) {
  constexpr std::size_t kSamplesKept = 30;
  if (asked > answered) return;
  // Assumes an answer given halfway: asked 10, relay 110, answered 12 gives 99.
  samples_.push_back({answered - asked, relayTime - (asked + answered) / 2});
  if (samples_.size() > kSamplesKept) samples_.pop_front();
  offset_ = std::ranges::min_element(samples_, {}, &Sample::roundTrip)->offset;
}

}  // namespace platform::realtime

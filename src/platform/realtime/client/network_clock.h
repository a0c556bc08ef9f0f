#pragma once

#include <deque>

namespace platform::realtime {

/// Estimates the relay's time. The quickest of the recent round trips is the least distorted, so it decides.
class NetworkClock {
 public:
  void AddSample(double asked, double relayTime, double answered);
  double At(double localTime) const { return localTime + offset_; }

 private:
  struct Sample {
    double roundTrip;
    double offset;
  };

  std::deque<Sample> samples_;
  double offset_ = 0;
};

}  // namespace platform::realtime

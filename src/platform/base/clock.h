#pragma once

#include "platform/base/date_time.h"

namespace platform {

/// The time outside the game, which goes on while no frames run.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Seconds() const = 0;  ///< Since some fixed moment; never jumps back.
  virtual DateTime Now() const = 0;    ///< The device's calendar, which its owner can change.
};

const Clock& SystemClock();

/// A clock that moves only when told to.
class VirtualClock : public Clock {
 public:
  double Seconds() const override { return seconds_; }
  DateTime Now() const override { return origin_.AddSeconds(seconds_); }

  void Advance(double seconds) { seconds_ += seconds; }
  void SetNow(DateTime now) { origin_ = now.AddSeconds(-seconds_); }

 private:
  DateTime origin_ = *DateTime::FromCalendar({2027, 1, 4, 12});
  double seconds_ = 0;
};

}  // namespace platform

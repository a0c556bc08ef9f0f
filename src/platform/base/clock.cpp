#include "platform/base/clock.h"

#include <ctime>

namespace platform {
namespace {

class DeviceClock : public Clock {
 public:
  // Unlike the standard steady clock, this one also counts the time that the machine sleeps.
  double Seconds() const override { return Read(CLOCK_BOOTTIME); }
  DateTime Now() const override { return DateTime::FromUnixSeconds(Read(CLOCK_REALTIME)); }

 private:
  static double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  }
};

}  // namespace

const Clock& SystemClock() {
  static const DeviceClock clock;
  return clock;
}

}  // namespace platform

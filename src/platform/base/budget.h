#pragma once

#include <algorithm>

namespace platform {

/// Lets something be used at a steady rate after a burst. Each use is charged its cost, and what is owed
/// drains at `rate` a second; the one who owes more than `burst` must wait, or is cut off.
class Budget {
 public:
  Budget(double rate, double burst) : rate_(rate), burst_(burst) {}

  double Owed(double now) const { return std::max(0.0, owed_ - (now - since_) * rate_); }
  bool Overdrawn(double now) const { return Owed(now) > burst_; }
  bool Idle(double now) const { return Owed(now) <= 0; }  ///< Nothing is owed: it can be forgotten.

  /// Charges the cost whatever is owed already.
  void Charge(double cost, double now) {
    owed_ = Owed(now) + cost;
    since_ = now;
  }
  /// Charges the cost only when it fits under the burst.
  bool Spend(double cost, double now) {
    if (Owed(now) + cost > burst_) return false;
    Charge(cost, now);
    return true;
  }

 private:
  double rate_;
  double burst_;
  double owed_ = 0;
  double since_ = 0;
};

}  // namespace platform

#pragma once

#include <string>

namespace platform {

/// Shows notifications on the device at a later time, whether the game runs then or not: the app's
/// `Service<NotificationScheduler>()`.
class NotificationScheduler {
 public:
  virtual ~NotificationScheduler() = default;
  /// A later request with the same id replaces a pending one.
  virtual void Schedule(int id, const std::string& title, const std::string& text, double seconds) = 0;
};

}  // namespace platform

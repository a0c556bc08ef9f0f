#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

/// A message that the push service delivered to this device.
struct PushMessage {
  struct Notification {
    std::string title;
    std::string titleLocalizationKey;
    std::string body;
  };

  std::string collapseKey;
  std::string error;
  std::string errorDescription;
  std::string messageId;
  std::string messageType;
  bool notificationOpened = false;  ///< The player opened the game from it.
  std::string priority;
  std::string rawData;
  std::string to;
  std::map<std::string, std::string> data;
  std::string link;
  double timeToLive = 0;  ///< Seconds.
  std::optional<Notification> notification;
};

/// The device's push service: the app's `Service<PushMessaging>()`. Its token is a secret: never log it.
/// Every notice comes on the main thread.
class PushMessaging {
 public:
  virtual ~PushMessaging() = default;
  /// Answers with the device's token, now or later; never, when the service cannot be reached.
  virtual void RequestToken(std::function<void(const std::string&)> received) = 0;
  virtual void SetReceiver(std::function<void(const PushMessage&)> receiver) = 0;
};

}  // namespace platform

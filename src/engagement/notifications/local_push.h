#pragma once

#include "platform/services/push_messaging.h"

namespace CloudMessaging {

/// The push service of a machine that has none: a token of its own, and the messages handed to `Deliver`,
/// such as those that a test sends.
class LocalPush : public platform::PushMessaging {
 public:
  void RequestToken(std::function<void(const std::string&)> received) override;
  void SetReceiver(std::function<void(const platform::PushMessage&)> receiver) override;

  void Deliver(const platform::PushMessage& message) const;
  int TokensGiven() const { return tokensGiven_; }

 private:
  std::function<void(const platform::PushMessage&)> receiver_;
  int tokensGiven_ = 0;
};

}  // namespace CloudMessaging

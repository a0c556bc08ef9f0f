/*
 * Answers a token request at once, inside the call, with a freshly made token, and passes messages
 * straight to the receiver set last; a message that comes before any receiver is dropped.
 */
#include "engagement/notifications/local_push.h"

#include "platform/scene/app.h"
#include "platform/services/secret_id.h"

namespace CloudMessaging {

void LocalPush::RequestToken(std::function<void(const std::string&)> received) {
  ++tokensGiven_;
  received("local-" +
           platform::Fingerprint(platform::DeviceId() + std::to_string(platform::Random().Bits())));
}

void LocalPush::SetReceiver(std::function<void(const platform::PushMessage&)> receiver) {
  receiver_ = std::move(receiver);
}

void LocalPush::Deliver(const platform::PushMessage& message) const {
  if (receiver_) receiver_(message);
}

}  // namespace CloudMessaging

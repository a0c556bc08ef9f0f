#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/net/http/hnet_parameters.h"
#include "platform/base/json.h"

/// The bodies of Post requests: flat objects of texts that name the build, the player and the device.
namespace HttpNetworking::RequestClasses {

/// Filled by push registration.
struct PushTokenHook {
  std::function<std::string()> UserToken = [] { return "0"; };
};

/// The id under which the backend knows the signed-in player; empty for a guest.
std::string AccountId();

/// The body for a type and its payload, from the state of this moment; none for `GetTime`.
std::optional<platform::Json> Builder(RequestTypes type, const platform::Json& payload);

/// A body as it may be logged.
platform::Json WithSecretsMasked(platform::Json body);

}  // namespace HttpNetworking::RequestClasses

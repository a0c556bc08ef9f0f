#pragma once

#include <string>

#include "platform/base/json.h"
#include "platform/http/http_transport.h"

/// Speaking to the backend without a game.
namespace support {

/// A request of `type` from the guest whose device id is made of `player`. `fields` are put on top.
platform::HttpRequest ApiCall(const std::string& type, const std::string& player,
                              const platform::Json::Object& fields = {}, const std::string& serverUrl = "");

/// A save document that can be told apart by `mark`.
std::string MarkedSave(const std::string& mark);

platform::Json ReplyJson(const platform::HttpResponse& response);  ///< Null unless it is marked JSON.

/// Sends over real sockets and waits.
platform::HttpResponse Fetch(platform::HttpRequest request);

}  // namespace support

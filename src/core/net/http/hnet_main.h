#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/net/http/hnet_parameters.h"
#include "platform/base/json.h"

namespace HttpNetworking {

/// The body of a reply, byte-order mark included; none after a network failure or an HTTP error status.
using Reply = std::optional<std::string>;

/// Whether the backend says "error code". Players can put those words into a name, so ask this only of a
/// reply that is not the expected record.
bool IsErrorAnswer(const std::string& reply);

/// The JSON after the byte-order mark; null when there is none.
platform::Json ReplyJson(const Reply& reply);

/// The one client of the backend. Requests go out one at a time, in order, through the app's
/// `Service<HttpTransport>`, and are never tried again.
class hnet_Main {
 public:
  using ResponseDelegate = std::function<void(const Reply&)>;

  /// `Object` is the payload: a text, a record (`ToJson`) or nothing. `Del` outlives scenes, so it should
  /// hold `Ref`s. A request whose `stillWanted` says no when its turn comes is dropped without an answer.
  static void Send(RequestTypes RequestType, ResponseDelegate Del = {}, platform::Json Object = {},
                   std::function<bool()> stillWanted = {});

  /// Throws when the asset is missing.
  static const hnet_Parameters& ParametersAsset();

  /// Whether the backend answered the last exchange, with any status; none before the first exchange ends.
  static std::optional<bool> ServerAnswered();
  static void NoteServerAnswered(bool answered);
};

}  // namespace HttpNetworking

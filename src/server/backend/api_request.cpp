/*
 * Reads the JSON object in the form field "s" and gives handlers checked access to its fields. The
 * constructor rejects a bad body before a handler sees it; Text checks type and length, and Record
 * and the identity methods build on it. Identities are hashes of the ids sent by the client.
 */
#include "server/backend/api_request.h"

#include <fmt/core.h>
#include <sodium.h>

#include "platform/http/multipart.h"
#include "server/request_error.h"

namespace server {
namespace {

constexpr std::size_t kMinIdLength = 16, kMaxIdLength = 128, kMaxVersionLength = 32;

}  // namespace

ApiRequest::ApiRequest(const platform::HttpRequest& request, std::string address)
    : address_(std::move(address)) {
  if (request.body.size() > kMaxBytes) throw RequestError(RequestError::kTooLarge, "the body is too large");
  const auto field = platform::FindFormField(request, "s");
  Require(field.has_value(), "the form field \"s\" is missing");
  // Text that does not parse becomes a default value, which the next check refuses like JSON of
  // another kind.
  body_ = platform::Json::Parse(*field).value_or(platform::Json());
  Require(body_.IsObject(), "the form field \"s\" is not a JSON object");
  // Called only for its check: a request without a "Version" text of at most 32 bytes is refused.
  Text("Version", kMaxVersionLength);
}

const std::string& ApiRequest::Text(std::string_view field, std::size_t maxBytes) const {
  const platform::Json& text = body_[field];
  // The limit counts bytes, not characters. The result refers into body_, so it must not outlive
  // this request.
  if (text.IsString() && text.String().size() <= maxBytes) return text.String();
  throw RequestError(RequestError::kMalformed,
                     fmt::format("\"{}\" must be a text of at most {} bytes", field, maxBytes));
}

platform::Json ApiRequest::Record(std::string_view field) const {
  auto record = platform::Json::Parse(Text(field));
  if (record && record->IsObject()) return std::move(*record);
  throw RequestError(RequestError::kMalformed, fmt::format("\"{}\" must hold a JSON object", field));
}

std::string ApiRequest::Identity() const {
  const std::string& kind = Text("socialType");
  Require(kind == "none" || kind == "gplayid" || kind == "iosid", "\"socialType\" is unknown");
  return kind == "none" ? DeviceIdentity() : Hashed("socialID");
}

std::string ApiRequest::DeviceIdentity() const { return Hashed("deviceID"); }

// The field name is hashed along with the id, so the same id sent as "deviceID" and as "socialID"
// gives two identities. Players are looked up by the result, so another input format would no
// longer find those already stored.
std::string ApiRequest::Hashed(std::string_view field) const {
  const std::string& id = Text(field, kMaxIdLength);
  Require(id.size() >= kMinIdLength, "an id is too short to be a secret");

  // Ids are random and long, so a fast hash without salt is enough.
  const std::string input = fmt::format("{}:{}", field, id);
  unsigned char hash[crypto_generichash_BYTES];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(input.data()), input.size(),
                     nullptr, 0);
  // Two hex digits a byte and a closing zero: 32 bytes need 65 characters.
  char hex[sizeof hash * 2 + 1];
  return sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
}

}  // namespace server

/*
 * Talks to the backend without a game: `ApiCall` builds a request, `Fetch` sends it, and
 * `ReplyJson` unwraps the answer.
 */
#include "support/api_calls.h"

#include <unistd.h>

#include "platform/base/text.h"
#include "platform/http/multipart.h"
#include "platform/http/web_http.h"

namespace support {

platform::HttpRequest ApiCall(const std::string& type, const std::string& player,
                              const platform::Json::Object& fields, const std::string& serverUrl) {
  platform::Json body = platform::Json::Object{
      {"Version", "1"}, {"socialType", "none"}, {"socialID", ""}, {"deviceID", "secret-device-of-" + player}};
  // Set after the defaults, so a field such as "deviceID" given by the caller takes the place of
  // the default.
  for (const auto& [name, value] : fields) body.Set(name, value);
  platform::HttpRequest request{.url = serverUrl + "/api/" + type};
  platform::SetFormField(request, "s", body.Dump());
  return request;
}

std::string MarkedSave(const std::string& mark) {
  // The mark goes in unescaped, so it must hold no quote or backslash.
  return R"({"lastChange":"2027-01-01T00:00:00Z","saves":[{"id":"mark","info":")" + mark +
         R"(","filters":[]}]})";
}

platform::Json ReplyJson(const platform::HttpResponse& response) {
  if (!response.Ok() || !response.body.starts_with(platform::kByteOrderMark)) return {};
  return platform::Json::Parse(platform::WithoutByteOrderMark(response.body)).value_or(platform::Json());
}

// Blocks the calling thread and looks for the answer every 200 microseconds, with no time limit of
// its own.
platform::HttpResponse Fetch(platform::HttpRequest request) {
  const auto transfer = platform::MakeWebHttp()->Start(std::move(request));
  while (!transfer->Poll()) usleep(200);
  return transfer->Response();
}

}  // namespace support

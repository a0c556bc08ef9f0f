// Requests to the backend, as the web server receives them. A request, however bad, is answered with a 4xx
// status, never as a failure of the server.

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz_target.h"
#include "platform/base/clock.h"
#include "platform/base/json.h"
#include "platform/http/multipart.h"
#include "server/web/web_service.h"

namespace fuzz::backend {

using platform::Json;

// The position in this list is the path number that Request and the seeds use, so a new path
// belongs at the end. A trailing slash marks a path that takes a file name instead of a form.
constexpr std::array kPaths = {"/api/GetSettings",
                               "/api/GetScriptables",
                               "/api/GetUserInfo",
                               "/api/SendUserInfo",
                               "/api/Session",
                               "/api/SendPushToken",
                               "/api/GetLeaderboard",
                               "/api/GetLeaderboardUser",
                               "/api/GetAllLeaderboardsUser",
                               "/api/SetLeaderboardValue",
                               "/Tarnwick/",
                               "/logcats/index.php"};

/// A fresh data folder beside a configuration with the boards "time" and "points".
std::filesystem::path Folder() {
  // The configuration is written once per process, and the process id keeps fuzzers that run side
  // by side apart.
  static const std::filesystem::path folder = [] {
    const auto path =
        std::filesystem::temp_directory_path() / ("velto-fuzz-backend-" + std::to_string(getpid()));
    std::filesystem::create_directories(path / "config/RemoteSettings");
    std::ofstream(path / "config/SocialDataBase.json")
        << R"({"items": [{"key": "time", "timeFormate": true}, {"key": "points", "direction": 1}]})";
    std::ofstream(path / "config/RemoteSettings/ParametersAsset.json")
        << R"({"Parameters": [{"Key": "a", "Value": "1"}]})";
    return path;
  }();
  // Stored data goes before every input, so the outcome does not depend on the inputs that ran
  // earlier.
  std::filesystem::remove_all(folder / "data");
  return folder;
}

/// Each record is a request: one byte that picks the path, then the text of the form field `s`, or for
/// content the name of the file.
void Serve(std::string_view input) {
  const std::filesystem::path folder = Folder();
  platform::VirtualClock clock;
  // One service handles all records of an input, so a later request meets the users and scores
  // that an earlier one stored.
  server::WebService service({folder / "data", folder / "config", folder / "built"}, clock);
  for (std::string_view record : Records(input)) {
    // Without a first byte there is no path to pick.
    if (record.empty()) continue;
    // The cast keeps bytes above 127 from turning negative where char is signed. Byte 255 gives
    // 255 % 12 = 3, which is "/api/SendUserInfo".
    platform::HttpRequest request{.method = platform::HttpMethod::Post,
                                  .url = kPaths[static_cast<std::uint8_t>(record[0]) % kPaths.size()]};
    if (request.url.ends_with('/'))
      request.url += record.substr(1);  // the name of a content file
    else
      platform::SetFormField(request, "s", record.substr(1));
    if (service.Handle(request).status >= 500) std::abort();
    clock.Advance(1);
  }
}

// Starts from a device without a social account; given fields are set over these defaults, as when
// "gplayid" takes the place of "none". The path number goes in front as one raw byte, the form
// that Serve takes apart.
std::string Request(std::size_t path, Json::Object fields) {
  Json body =
      Json::Object{{"Version", "1"}, {"socialType", "none"}, {"socialID", ""}, {"deviceID", "device"}};
  for (auto& [name, value] : fields) body.Set(name, std::move(value));
  return static_cast<char>(path) + body.Dump();
}

std::vector<std::string> Seeds() {
  const std::string save =
      R"({"lastChange":"2027-01-01T00:00:00Z","saves":[{"id":"a","info":"b","filters":[]}]})";
  // The order tells a story: a user is saved before being read, and a score is sent before the
  // boards are asked for. The content request is built by hand because a bare file name follows
  // its path byte, not JSON.
  const std::vector<std::string> requests = {
      Request(0, {}),
      Request(1, {{"data_key", "all"}}),
      Request(1, {{"data_key", R"({"targetIds": ["MarketplaceItems"]})"}}),
      Request(3, {{"Name", "ann"}, {"data", save}}),
      Request(2, {}),
      Request(4, {{"data", R"({"newSession": true})"}}),
      Request(5, {{"PushToken", "token"}}),
      Request(9, {{"data", R"({"board": "time", "newValue": 500})"}}),
      Request(3, {{"Name", "bob"}, {"data", save}, {"socialType", "gplayid"}, {"socialID", "account"}}),
      Request(6, {{"data", R"({"board": "time", "page": 1})"}}),
      Request(7, {{"data", R"({"board": "points"})"}}),
      Request(8, {}),
      static_cast<char>(10) + std::string("catalogue.json"),
      Request(11, {{"log", "line"}}),
  };
  std::vector<std::string> seeds;
  // Seeds are growing prefixes: the first holds only the settings request, the last all fourteen,
  // so each request is also seen as the end of a history.
  for (std::size_t count = 1; count <= requests.size(); ++count)
    seeds.push_back(JoinRecords({requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(count)}));
  return seeds;
}

}  // namespace fuzz::backend

VELTO_FUZZ_TARGET(backend, fuzz::backend::Serve, fuzz::backend::Seeds)

/*
 * Plays the backend in memory: each request is reduced to its type and JSON body, noted, and
 * answered from a table. The clock's time is the one answer present from the start.
 */
#include "core/net/backend_stub.h"

#include "platform/base/text.h"
#include "platform/http/multipart.h"
#include "platform/http/server_address.h"
#include "platform/scene/app.h"
#include "platform/scene/scenes.h"

namespace core {

BackendTest::BackendTest(std::string dataFolder) : AppTest(std::move(dataFolder)) {
  answers["GetTime"] = [this](const platform::Json&) {
    return platform::HttpResponse{200, clock.Now().ToString()};
  };
  http = std::make_shared<platform::MemoryHttp>(clock, [this](const platform::HttpRequest& request) {
    // The type is the last part of the path, so "/api/GetTime" gives "GetTime".
    const std::string type(request.Path().substr(request.Path().rfind('/') + 1));
    const auto field = platform::FindFormField(request, "s");
    // A missing or unreadable field becomes a null body, and the request still counts.
    const platform::Json body =
        field ? platform::Json::Parse(*field).value_or(platform::Json()) : platform::Json();
    // Noted before the lookup, so refused types are listed too.
    requests.emplace_back(type, body);
    const auto answer = answers.find(type);
    return answer == answers.end() ? platform::HttpResponse{404, "no such request type"}
                                   : answer->second(body);
  });
  Connect();
}

platform::HttpResponse BackendTest::Text(std::string_view text) {
  return {200, std::string(platform::kByteOrderMark) + std::string(text)};
}

void BackendTest::Connect() {
  platform::Slot<platform::ServerAddress>().url = "http://backend";
  platform::Service<platform::HttpTransport>() = http;
}

void BackendTest::StartClock() {
  Spawn(R"({"template": "boot/Clock"})");
  // Gives the clock the frames it needs to ask and be answered.
  Step(4);
}

}  // namespace core

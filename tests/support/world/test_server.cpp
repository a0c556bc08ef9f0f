/*
 * Provides the backend and the relay either as objects in this process or as a child process, with
 * the data in one folder that outlives a stop. In memory, web requests are answered as they come,
 * while the relay moves on only in `Step`. `Connect` gives a game its lines to whichever form is
 * in use, and `Send` reaches the backend without a game.
 */
#include "support/world/test_server.h"

#include <stdexcept>

#include "platform/base/files.h"
#include "support/api_calls.h"

namespace support {
namespace {

void WriteOverride(const std::string& path, const platform::Json& content) {
  std::string error;
  if (!platform::WriteFileSafely(path, content.Dump(), &error)) throw std::runtime_error(error);
}

}  // namespace

TestServer::TestServer(const platform::Clock& clock, std::uint64_t seed, bool live)
    : clock_(clock), live_(live), network_(clock, seed) {
  // Looks at `web_` anew for each request, so connections handed out earlier follow a stop and a
  // new start.
  http_ = std::make_shared<platform::MemoryHttp>(clock, [this](const platform::HttpRequest& request) {
    return web_ ? web_->Handle(request)
                : platform::HttpResponse{.networkError = "Couldn't connect to server"};
  });
  Start();
}

void TestServer::Start() {
  if (web_ || process_) return;
  if (live_) {
    // The first start passes 0 and gets a free port. Later ones ask for that same port, so
    // addresses given to running games stay right.
    port_ = process_.emplace(folder_.Path(), port_).Port();
    return;
  }
  web_.emplace(server::WebFolders{.data = folder_.Path()}, clock_);
  relay_ = std::make_unique<platform::realtime::Relay>(network_.Listen(), clock_);
}

void TestServer::Stop() {
  process_.reset();
  relay_.reset();
  web_.reset();
}

void TestServer::Step() {
  if (relay_) relay_->Step();
}

velto::Connections TestServer::Connect() {
  if (live_) return velto::ConnectionsTo("127.0.0.1:" + std::to_string(port_));
  return {.http = http_, .rooms = network_.MakeDialer()};
}

platform::HttpResponse TestServer::Send(platform::HttpRequest request) {
  if (live_) {
    // Callers give only the path, such as "/api/..."; the host is put in front here.
    request.url = "http://127.0.0.1:" + std::to_string(port_) + request.url;
    return Fetch(std::move(request));
  }
  return web_ ? web_->Handle(request) : platform::HttpResponse{.networkError = "Couldn't connect to server"};
}

void TestServer::SetSetting(std::string_view key, platform::Json value) {
  // Kept between calls, because each write replaces the whole file and must repeat the earlier
  // settings.
  settings_.Set(key, std::move(value));
  WriteOverride(folder_ / "settings.json", settings_);
}

void TestServer::SetCatalogue(const std::string& name, const platform::Json& content) {
  WriteOverride(folder_ / ("catalogues/" + name + ".json"), content);
}

platform::MemoryHttp& TestServer::Http() {
  RequireMemory();
  return *http_;
}

void TestServer::SetConditions(const platform::realtime::MemoryNetwork::Conditions& conditions) {
  RequireMemory();
  network_.SetConditions(conditions);
  // A web exchange crosses the line twice, there and back: a delay of 0.1 on the network becomes
  // 0.2 here.
  http_->delay = 2 * conditions.delay;
}

platform::realtime::Relay& TestServer::Rooms() {
  // Covers both a stopped server and a live one, as neither has a relay here.
  if (!relay_) throw std::logic_error("no relay is running in memory");
  return *relay_;
}

void TestServer::RequireMemory() const {
  if (live_) throw std::logic_error("only the server in memory can be made to misbehave");
}

}  // namespace support

#pragma once

#include <memory>
#include <optional>

#include "assembly/game.h"
#include "platform/base/json.h"
#include "platform/http/memory_http.h"
#include "platform/realtime/relay/relay.h"
#include "platform/realtime/transport/memory_network.h"
#include "server/web/web_service.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace support {

/// The server of a test world: its code in memory or, when live, a real velto-server. It starts out running.
class TestServer {
 public:
  TestServer(const platform::Clock& clock, std::uint64_t seed, bool live);

  void Start();
  void Stop();  ///< Its data stays.
  void Step();
  velto::Connections Connect();
  /// Hands a backend request to the server as a game's would arrive, and waits for the answer.
  platform::HttpResponse Send(platform::HttpRequest request);

  const TempFolder& Folder() const { return folder_; }
  void SetSetting(std::string_view key, platform::Json value);  ///< Null removes the key.
  void SetCatalogue(const std::string& name, const platform::Json& content);

  // These throw when the server is live.
  platform::MemoryHttp& Http();  ///< The line that all games share: set its faults here.
  void SetConditions(const platform::realtime::MemoryNetwork::Conditions& conditions);
  platform::realtime::Relay& Rooms();

 private:
  void RequireMemory() const;

  const platform::Clock& clock_;
  bool live_;
  TempFolder folder_;
  platform::Json settings_;
  std::shared_ptr<platform::MemoryHttp> http_;
  platform::realtime::MemoryNetwork network_;
  std::optional<server::WebService> web_;
  std::unique_ptr<platform::realtime::Relay> relay_;
  std::optional<ServerProcess> process_;
  int port_ = 0;
};

}  // namespace support

/*
 * Turns a server's address into the means to reach it, then builds an app around them.
 * ConnectionsTo parses the text and makes the web transport and the room dialer; AssembleGame
 * moves these into the app's slots and services, installs the libraries and loads the first scene
 * if one is named.
 */
#include "assembly/game.h"

#include <stdexcept>

#include "assembly/install_game.h"
#include "platform/http/web_http.h"
#include "platform/realtime/transport/udp_transport.h"
#include "platform/realtime/views/network.h"
#include "platform/scene/scenes.h"

namespace velto {

Connections ConnectionsTo(const std::string& server) {
  const auto address = platform::ServerAddress::Parse(server);
  if (!address) throw std::invalid_argument("\"" + server + "\" is neither HOST:PORT nor a web address");
  return {*address, platform::MakeWebHttp(), platform::realtime::UdpDialer(address->host, address->roomPort)};
}

std::unique_ptr<platform::App> AssembleGame(GameOptions options) {
  // The app comes first, because InstallGame joins the libraries to the app that is current.
  auto app = std::make_unique<platform::App>(std::move(options.app));
  platform::Slot<platform::ServerAddress>() = std::move(options.connections.address);
  platform::Service<platform::HttpTransport>() = std::move(options.connections.http);
  platform::Service<platform::AudioOutput>() = std::move(options.audio);
  platform::realtime::Network::Connection().SetDialer(std::move(options.connections.rooms));
  InstallGame();
  if (!options.firstScene.empty()) platform::Scenes::Load(options.firstScene);
  return app;
}

}  // namespace velto

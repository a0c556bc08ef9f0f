#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_output.h"
#include "platform/http/http_transport.h"
#include "platform/http/server_address.h"
#include "platform/realtime/transport/transport.h"
#include "platform/scene/app.h"

namespace velto {

/// How a game reaches its server.
struct Connections {
  platform::ServerAddress address;
  std::shared_ptr<platform::HttpTransport> http;
  platform::realtime::Dialer rooms;
};

/// Over real sockets, to "HOST:PORT" or an https:// address. Throws when the text is neither.
Connections ConnectionsTo(const std::string& server);

struct GameOptions {
  platform::AppOptions app;
  Connections connections;
  std::string firstScene = "Loading";            ///< Empty: none.
  std::shared_ptr<platform::AudioOutput> audio;  ///< None: the game plays in silence.
};

/// The one way to put a game together. It becomes the current app, and loads its scene in its first frame.
std::unique_ptr<platform::App> AssembleGame(GameOptions options);

}  // namespace velto

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Where the game's server is. The app's own is in a slot.
struct ServerAddress {
  static constexpr int kDefaultPort = 47800;

  /// Reads "HOST", "HOST:PORT" or an http:// or https:// address. Rooms use the port that is written, else
  /// the default one.
  static std::optional<ServerAddress> Parse(std::string_view text);

  bool IsLoopback() const;

  std::string url = "http://127.0.0.1:47800";  ///< Without a closing slash.
  std::string host = "127.0.0.1";
  int roomPort = kDefaultPort;
};

}  // namespace platform

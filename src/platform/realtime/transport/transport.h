#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform::realtime {

using PeerId = std::uint32_t;
inline constexpr PeerId kServerPeer = 1;  ///< The only peer of a client's transport.
inline constexpr std::size_t kMaxPacketBytes = 256 * 1024;
inline constexpr double kPeerTimeoutSeconds = 10;

enum class Delivery {
  Reliable,    ///< Once, in order.
  Unreliable,  ///< At most once, never after a later unreliable packet.
};

/// Players read these names in the connection pop-up. The numbers travel on the wire.
enum class DisconnectCause {
  ConnectionLost,
  ServerUnreachable,
  ClientLeft,
  ServerClosed,
  WrongVersion,
  InvalidMessage,
  TooManyMessages,
  ServerFull,  ///< Also when the peer's address holds as many connections as one may.
};

struct TransportEvent {
  enum class Kind { Connected, Received, Disconnected };

  Kind kind = Kind::Connected;
  PeerId peer = 0;
  std::string packet;
  DisconnectCause cause = DisconnectCause::ConnectionLost;
  std::string address;  ///< With `Connected`: where the peer is, so that no one place takes every slot.
};

/// One end of packet connections: a server's with many peers, or a client's with one. Never blocks.
/// Destroying it tells its peers.
class Transport {
 public:
  virtual ~Transport() = default;

  virtual std::optional<TransportEvent> Poll() = 0;
  virtual void Send(PeerId peer, std::string_view packet, Delivery delivery) = 0;
  virtual void Flush() = 0;  ///< What was sent may wait for this.
  /// Only the other side is told: no further event names this peer.
  virtual void Close(PeerId peer, DisconnectCause cause) = 0;
};

/// Starts a connection to the relay. Null when there is no way to try.
using Dialer = std::function<std::unique_ptr<Transport>()>;

}  // namespace platform::realtime

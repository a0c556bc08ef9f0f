#include "platform/realtime/transport/udp_transport.h"

#include <enet/enet.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

#include "platform/base/names.h"
#include "platform/realtime/transport/enet_memory.h"

namespace platform::realtime {
namespace {

constexpr std::size_t kMaxUdpPeers = ENET_PROTOCOL_MAXIMUM_PEER_ID;  // As many as the protocol can number.
constexpr std::size_t kChannelCount = 2;  // One per `Delivery`, so that a resend never holds up a stream.
constexpr enet_uint32 kDialTimeoutMs = 3000;
constexpr auto kPeerTimeoutMs = static_cast<enet_uint32>(kPeerTimeoutSeconds * 1000);
constexpr int kListenerBufferBytes = 2 * 1024 * 1024;
constexpr enet_uint32 kDatagramsPerService = 256;  // What one service reads at most.

std::optional<ENetAddress> Resolve(const std::string& host, int port) {
  static const bool kStarted = [] {
    const ENetCallbacks memory = PooledEnetMemory();
    return enet_initialize_with_callbacks(ENET_VERSION, &memory) == 0;
  }();
  ENetAddress address{.port = static_cast<enet_uint16>(port)};
  if (!kStarted || port != address.port || enet_address_set_host(&address, host.c_str()) != 0) return {};
  return address;
}

/// Both ends of a connection; they differ only in who dials.
class UdpTransport : public UdpListener {
 public:
  UdpTransport(ENetHost* host, DisconnectCause farewell, bool listening)
      : host_(host), farewell_(farewell), listening_(listening) {
    host_->maximumPacketSize = kMaxPacketBytes;
    host_->maximumWaitingData = 4 * kMaxPacketBytes;
  }
  UdpTransport(const UdpTransport&) = delete;
  UdpTransport& operator=(const UdpTransport&) = delete;

  ~UdpTransport() override {
    enet_host_flush(host_);
    for (const auto& [id, peer] : peers_) enet_peer_disconnect_now(peer, static_cast<enet_uint32>(farewell_));
    enet_host_destroy(host_);
  }

  bool Dial(const ENetAddress& address) {
    ENetPeer* peer = enet_host_connect(host_, &address, kChannelCount, 0);
    if (peer) enet_peer_timeout(peer, 0, kDialTimeoutMs, kDialTimeoutMs);
    dialling_ = peer != nullptr;
    return dialling_;
  }

  // A service walks every peer twice and reads at most 256 datagrams. With many peers, a listener calls it
  // only while the socket may hold more: once a whole round has read fewer, it waits for the next flush.
  std::optional<TransportEvent> Poll() override {
    ENetEvent event;
    last_ = nullptr;  // The service may send it, and free it.
    for (;;) {
      while (enet_host_check_events(host_, &event) > 0) {
        if (auto translated = Translate(event)) return translated;
      }
      if (drained_) return {};
      const enet_uint32 before = host_->totalReceivedPackets;
      const int serviced = enet_host_service(host_, &event, 0);
      if (serviced > 0) {
        // A connection or a farewell ends the service before it has read all it could.
        if (auto translated = Translate(event)) return translated;
      } else if (host_->totalReceivedPackets - before < kDatagramsPerService) {
        drained_ = listening_;
        return {};
      }
    }
  }

  void Send(PeerId peer, std::string_view packet, Delivery delivery) override {
    const auto found = peers_.find(peer);
    if (found == peers_.end()) return;
    const enet_uint32 flags =
        delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
    // What a room passes on goes to each member alike: one copy serves them all.
    const bool same = last_ && last_->flags == flags && last_->dataLength == packet.size() &&
                      std::memcmp(packet.data(), last_->data, packet.size()) == 0;
    ENetPacket* copy = same ? last_ : enet_packet_create(packet.data(), packet.size(), flags);
    // A queued packet is counted, and lives until a service or a flush has sent it.
    if (copy && enet_peer_send(found->second, static_cast<enet_uint8>(delivery), copy) != 0 &&
        copy->referenceCount == 0) {
      enet_packet_destroy(copy);
      copy = nullptr;
    }
    last_ = copy;
  }

  void Flush() override {
    last_ = nullptr;
    drained_ = false;
    enet_host_flush(host_);
  }

  void Close(PeerId peer, DisconnectCause cause) override {
    const auto entry = peers_.extract(peer);
    if (!entry) return;
    ids_.erase(entry.mapped());
    enet_peer_disconnect(entry.mapped(), static_cast<enet_uint32>(cause));
  }

  int Port() const override { return host_->address.port; }
  std::uint64_t DatagramsSent() const override { return host_->totalSentPackets; }
  std::uint64_t DatagramsReceived() const override { return host_->totalReceivedPackets; }

  void Wait(double seconds) override {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
    enet_socket_wait(host_->socket, &condition, static_cast<enet_uint32>(seconds * 1000));
  }

 private:
  using Kind = TransportEvent::Kind;

  std::optional<TransportEvent> Translate(const ENetEvent& event) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      std::array<char, 64> host{};
      enet_address_get_host_ip(&event.peer->address, host.data(), host.size());
      return TransportEvent{.kind = Kind::Connected, .peer = Admit(event.peer), .address = host.data()};
    }
    const auto known = ids_.find(event.peer);
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      std::string packet(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
      enet_packet_destroy(event.packet);
      if (known == ids_.end()) return {};
      return TransportEvent{Kind::Received, known->second, std::move(packet)};
    }
    if (dialling_)
      return TransportEvent{Kind::Disconnected, kServerPeer, {}, DisconnectCause::ServerUnreachable};
    if (known == ids_.end()) return {};
    const PeerId id = known->second;
    ids_.erase(known);
    peers_.erase(id);
    const auto cause = EnumFromNumber<DisconnectCause>(event.data);
    return TransportEvent{Kind::Disconnected, id, {}, cause.value_or(DisconnectCause::ConnectionLost)};
  }

  PeerId Admit(ENetPeer* peer) {
    dialling_ = false;
    enet_peer_timeout(peer, 0, kPeerTimeoutMs, kPeerTimeoutMs);
    // By default ENet drops unreliable packets whenever the round trip wavers, which reads as a silent
    // player.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE,
                                 0);
    const PeerId id = nextId_++;
    peers_[id] = peer;
    ids_[peer] = id;
    return id;
  }

  ENetHost* host_;
  DisconnectCause farewell_;
  bool listening_;
  bool dialling_ = false;
  bool drained_ = false;  ///< The socket was found empty since the last flush.
  PeerId nextId_ = kServerPeer;
  std::unordered_map<PeerId, ENetPeer*> peers_;
  std::unordered_map<ENetPeer*, PeerId> ids_;
  ENetPacket* last_ = nullptr;  ///< The latest queued, while it cannot have been sent.
};

}  // namespace

std::unique_ptr<UdpListener> ListenUdp(const std::string& address, int port) {
  const auto local = Resolve(address, port);
  ENetHost* host = local ? enet_host_create(&*local, kMaxUdpPeers, kChannelCount, 0, 0) : nullptr;
  if (!host) return nullptr;
  enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kListenerBufferBytes);
  enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, kListenerBufferBytes);
  return std::make_unique<UdpTransport>(host, DisconnectCause::ServerClosed, true);
}

Dialer UdpDialer(std::string host, int port, std::string from) {
  return [name = std::move(host), port, from = std::move(from)]() -> std::unique_ptr<Transport> {
    const auto remote = Resolve(name, port);
    const auto own = from.empty() ? std::nullopt : Resolve(from, 0);
    ENetHost* local = remote && (own || from.empty())
                          ? enet_host_create(own ? &*own : nullptr, 1, kChannelCount, 0, 0)
                          : nullptr;
    if (!local) return nullptr;
    auto transport = std::make_unique<UdpTransport>(local, DisconnectCause::ClientLeft, false);
    if (!transport->Dial(*remote)) return nullptr;
    return transport;
  };
}

}  // namespace platform::realtime

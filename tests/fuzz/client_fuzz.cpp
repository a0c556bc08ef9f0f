// What a client does with whatever comes from the relay: the relay's own answers, and what it passes on from
// the other players.

#include <deque>

#include "fuzz_target.h"
#include "platform/realtime/client/client.h"
#include "platform/realtime/relay/relay.h"
#include "platform/realtime/transport/memory_network.h"
#include "recording_transport.h"

namespace fuzz::client {

using namespace platform;
using namespace platform::realtime;

/// The relay's end, played by the input.
class Script : public Transport {
 public:
  // The queue is only referenced and must outlive the transport; Receive therefore declares it
  // before the client.
  explicit Script(std::deque<std::string>& packets) : packets_(packets) {}

  // The first poll reports the connection, and each later one hands over a single packet. An empty
  // queue means nothing has arrived yet, not that the connection closed.
  std::optional<TransportEvent> Poll() override {
    if (!connected_) {
      connected_ = true;
      return TransportEvent{.kind = TransportEvent::Kind::Connected, .peer = kServerPeer};
    }
    if (packets_.empty()) return std::nullopt;
    TransportEvent event{
        .kind = TransportEvent::Kind::Received, .peer = kServerPeer, .packet = packets_.front()};
    packets_.pop_front();
    return event;
  }
  // What the client sends is dropped, so the input alone decides what it hears.
  void Send(PeerId, std::string_view, Delivery) override {}
  void Flush() override {}
  void Close(PeerId, DisconnectCause) override {}

 private:
  std::deque<std::string>& packets_;
  bool connected_ = false;
};

/// Asks for what lets the next messages in: a room, once the relay has greeted it.
void Play(Client& client, int step) {
  if (client.IsReady() && !client.InRoom()) {
    if (step % 3 == 0)
      client.JoinLobby("lobby");
    else
      client.JoinRoom("r");
  }
  if (client.InRoom()) {
    client.SetPlayerProperties(Json::Object{{"step", step}});
    if (client.IsMaster()) client.SetRoomProperties(Json::Object{{"step", step}});
    // Leaving on every seventh step lets later packets reach a client that is outside a room or
    // joining again.
    if (step % 7 == 0) client.LeaveRoom();
  }
}

void Receive(std::string_view input) {
  VirtualClock clock;
  std::deque<std::string> packets;
  Client client(clock);
  // Every dial makes a new Script on the same queue, so a reconnected client goes on with the
  // packets still waiting.
  client.SetDialer([&] { return std::make_unique<Script>(packets); });
  client.Connect();
  int step = 0;
  for (std::string_view packet : fuzz::Records(input)) {
    // Packets are fed one at a time, with a reaction after each, so the client's state can change
    // between two of them.
    packets.emplace_back(packet);
    clock.Advance(0.05);
    client.Poll();
    Play(client, ++step);
  }
  // If the packets cost the client its connection, dialling again is exercised too.
  if (!client.IsConnected()) client.Connect();
}

/// What a real client hears from a real relay while it joins a room and others play in it.
std::vector<std::string> Seeds() {
  VirtualClock clock;
  MemoryNetwork network{clock};
  Relay relay{network.Listen(), clock};
  // A deque keeps the references to host and listener valid when another player is added; a
  // growing vector would not.
  std::deque<Client> players;
  std::vector<std::string> sent, received;
  // Twenty rounds of 0.01 pass 0.2 on the shared clock, with the relay stepping before the players
  // in each, so requests and their answers have several rounds to cross.
  auto run = [&] {
    for (int i = 0; i < 20; ++i) {
      clock.Advance(0.01);
      relay.Step();
      for (Client& player : players) {
        player.Poll();
        player.Flush();
      }
    }
  };
  Client& host = players.emplace_back(clock);
  host.SetDialer(network.MakeDialer());
  host.Connect();
  run();
  host.CreateRoom("r", {.properties = Json::Object{{"map", "a"}}, .listedKeys = {"map"}}, "lobby");
  run();
  Client& listener = players.emplace_back(clock);
  // Only the listener is recorded, because the seeds need what one client hears.
  listener.SetDialer(
      [&] { return std::make_unique<fuzz::RecordingTransport>(network.MakeDialer()(), sent, received); });
  listener.Connect();
  run();
  listener.JoinLobby("lobby");
  run();
  listener.JoinRoom("r");
  run();
  host.SetRoomProperties(Json::Object{{"map", "b"}});
  host.SetPlayerProperties(Json::Object{{"colour", 2}});
  host.RaiseEvent(7, Json::Array{1, "two", 3.5}, kToOthers);
  // Object 10001 is created first, then called, streamed to and destroyed, so the recorded
  // messages refer to an object already announced.
  host.Send({Op::Instantiate, {10001, "Thing", false, Json::Array{0, 1, 2, 0, 0, 0, 1}}});
  host.Send({Op::Call, {kToOthers, 10001, "Jump", Json::Array{2.5, true}, host.NetworkTime()}});
  host.Send({Op::Stream, {10001, host.NetworkTime(), Json::Array{1, 2, 3}}});
  host.Broadcast("hello");
  host.Send({Op::Destroy, {10001}});
  run();
  host.LeaveRoom();
  run();
  listener.LeaveRoom();
  run();

  std::vector<std::string> seeds;
  // Each seed starts with the first packet received, since later ones build on the connection and
  // room set up before them.
  for (std::size_t count = 1; count <= received.size(); ++count)
    seeds.push_back(
        fuzz::JoinRecords({received.begin(), received.begin() + static_cast<std::ptrdiff_t>(count)}));
  return seeds;
}

}  // namespace fuzz::client

VELTO_FUZZ_TARGET(client, fuzz::client::Receive, fuzz::client::Seeds)

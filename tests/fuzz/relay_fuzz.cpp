// A stranger's packets, as the relay receives them, beside two honest players in a room.

#include <cstdlib>
#include <deque>

#include "fuzz_target.h"
#include "platform/realtime/client/client.h"
#include "platform/realtime/relay/relay.h"
#include "platform/realtime/transport/memory_network.h"
#include "recording_transport.h"

namespace fuzz::relay {

using namespace platform;
using namespace platform::realtime;

// The members stand in the order they need each other: the network takes the clock, the relay
// listens on the network, and the players, declared last, are destroyed first. A deque keeps
// references to earlier players valid when another is added.
struct Room {
  VirtualClock clock;
  MemoryNetwork network{clock};
  Relay relay{network.Listen(), clock};
  std::deque<Client> players;

  Room() {
    for (int i = 0; i < 2; ++i) {
      Client& player = players.emplace_back(clock);
      player.SetDialer(network.MakeDialer());
      player.Connect();
      Run(0.2);
      if (i == 0)
        player.CreateRoom("r", {}, "lobby");
      else
        player.JoinRoom("r");
      Run(0.2);
    }
  }

  void Run(double seconds) {
    // Time moves in steps of 10 ms, so Run(0.2) makes 20 rounds. In each the relay goes first,
    // then every player polls and flushes.
    for (int i = 0; i < seconds * 100; ++i) {
      clock.Advance(0.01);
      relay.Step();
      for (Client& player : players) {
        player.Poll();
        player.Flush();
      }
    }
  }
};

void Enter(std::string_view input) {
  Room room;
  std::unique_ptr<Transport> stranger = room.network.MakeDialer()();
  for (std::string_view packet : fuzz::Records(input)) {
    stranger->Send(kServerPeer, packet, Delivery::Reliable);
    stranger->Flush();
    room.Run(0.02);
    // The relay's answers are read and thrown away; only its effect on the players counts.
    while (stranger->Poll()) {
    }
  }
  room.Run(0.5);
  // Nothing that a stranger says may put an honest player out of the room.
  for (const Client& player : room.players)
    if (!player.InRoom()) std::abort();
}

/// What a real client sends as it joins the room and plays in it.
std::vector<std::string> Seeds() {
  Room room;
  std::vector<std::string> sent, received;
  // The third player joins the room's own list so that Run polls and flushes it like the others.
  Client& player = room.players.emplace_back(room.clock);
  player.SetDialer([&] {
    return std::make_unique<fuzz::RecordingTransport>(room.network.MakeDialer()(), sent, received);
  });
  player.Connect();
  room.Run(0.2);
  player.JoinLobby("lobby");
  room.Run(0.2);
  player.JoinRoom("r");
  room.Run(0.2);
  player.SetPlayerProperties(Json::Object{{"colour", 3}});
  player.RaiseEvent(7, Json::Array{1, "two", 3.5}, kToOthers);
  player.Send({Op::Instantiate, {30001, "Thing", false, Json::Array{0, 1, 2, 0, 0, 0, 1}}});
  player.Send({Op::Call, {kToOthers, 30001, "Jump", Json::Array{2.5, true}, player.NetworkTime()}});
  player.Send({Op::Stream, {30001, player.NetworkTime(), Json::Array{1, 2, 3}}});
  player.Broadcast("hello");
  player.ClaimMaster();
  player.Send({Op::Destroy, {30001}});
  player.LeaveRoom();
  room.Run(0.2);

  std::vector<std::string> seeds;
  // Each seed is a longer prefix of the session: three sent packets would give {1}, {1, 2} and {1,
  // 2, 3}, so inputs stop at every stage from the first packet to leaving.
  for (std::size_t count = 1; count <= sent.size(); ++count)
    seeds.push_back(fuzz::JoinRecords({sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(count)}));
  return seeds;
}

}  // namespace fuzz::relay

VELTO_FUZZ_TARGET(relay, fuzz::relay::Enter, fuzz::relay::Seeds)

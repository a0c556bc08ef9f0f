// What another player's game sends into a room, played by a hostile peer: remote calls, sync-group and
// stream data, instantiations and room-record changes reach a game that has a map loaded and its character
// spawned, through the relay, the game's views and its session. The game keeps its room and its character.

#include <cstdlib>
#include <memory>

#include "fuzz_target.h"
#include "gameplay/maps/maps_manager.h"
#include "gameplay/play/gameplay_manager.h"
#include "platform/base/clock.h"
#include "platform/realtime/client/client.h"
#include "platform/realtime/views/network.h"
#include "platform/scene/scenes.h"
#include "recording_transport.h"
#include "session/multiplier_main_manager.h"
#include "support/world/game_world.h"

namespace fuzz::peers {

using MultiplierSystem::MultiplierMainManager;
using platform::realtime::Client;

void Abort(bool failed) {
  if (failed) std::abort();
}

bool InRoomWithCharacter() {
  return MultiplierMainManager::IsInRoom() && Gameplay::GameplayManager::LocalPlayer() != nullptr;
}

/// Starts the player's game, goes online and runs the first course in an open room.
void Arrive(support::GameWorld& world, const std::string& name) {
  world.Player(name);
  Abort(!world.WaitUntil([] { return platform::Scenes::Current() == "Menu"; }, 30));
  bool inLobby = false;
  MultiplierMainManager::SetOnlineAvailable(true);
  MultiplierMainManager::ConnectToLobby([&](const platform::Value&) { inLobby = true; }, {});
  Abort(!world.WaitUntil([&] { return inLobby; }, 10));
  MapsSystem::MapsManager::LaunchGame("FirstCourse", MapsSystem::LaunchType::multiplayer);
  Abort(!world.WaitUntil(InRoomWithCharacter, 20));
}

std::string RoomOf(support::GameWorld& world, const std::string& name) {
  world.Player(name);
  const platform::realtime::JoinedRoom* room = platform::realtime::Network::Connection().CurrentRoom();
  return room ? room->name : "";
}

/// A peer that is only a connection, whose packets are written by hand.
class Peer {
 public:
  explicit Peer(support::GameWorld& world) : world_(world), client_(clock_) {
    client_.SetDialer([this] {
      auto transport = world_.Server().Connect().rooms();
      transport_ = transport.get();
      return transport;
    });
  }

  /// Steps the world and this peer together.
  void Step(int frames) {
    while (frames-- > 0) {
      const double before = world_.Seconds();
      world_.Step();
      clock_.Advance(world_.Seconds() - before);
      client_.Poll();
      client_.Flush();
    }
  }
  bool Join(const std::string& room) {
    client_.Connect();
    for (int i = 0; i < 120 && !client_.IsReady(); ++i) Step(1);
    client_.JoinRoom(room);
    for (int i = 0; i < 120 && !client_.InRoom(); ++i) Step(1);
    return client_.InRoom();
  }
  void Send(std::string_view packet) {
    if (transport_ && client_.IsConnected())
      transport_->Send(platform::realtime::kServerPeer, packet, platform::realtime::Delivery::Reliable);
  }

 private:
  support::GameWorld& world_;
  platform::VirtualClock clock_;
  Client client_;
  platform::realtime::Transport* transport_ = nullptr;
};

/// Each record is a packet from the peer to the relay, once the peer is in Ann's room.
void Receive(std::string_view input) {
  support::GameWorld world;
  Arrive(world, "Ann");
  Peer mallory(world);
  Abort(!mallory.Join(RoomOf(world, "Ann")));
  for (std::string_view packet : Records(input)) {
    mallory.Send(packet);
    mallory.Step(2);
  }
  mallory.Step(30);
  world.Player("Ann");
  Abort(!InRoomWithCharacter());
}

/// What a real game sends once it is in a room with Ann: its character, its state, its record.
std::vector<std::string> Seeds() {
  std::vector<std::string> sent, received;  // outlive the games that write to them
  support::GameWorld world;
  world.onLaunch = [&](support::TestPlayer& player) {
    if (player.Name() != "Bob") return;
    platform::realtime::Network::Connection().SetDialer([&] {
      return std::make_unique<RecordingTransport>(world.Server().Connect().rooms(), sent, received);
    });
  };
  Arrive(world, "Ann");
  Arrive(world, "Bob");
  const std::size_t joined = sent.size();
  world.Wait(3);
  std::vector<std::string> seeds;
  for (std::size_t from = 0; from < sent.size(); from += 8) {
    const auto first = sent.begin() + static_cast<std::ptrdiff_t>(from);
    seeds.push_back(JoinRecords(
        {first, first + static_cast<std::ptrdiff_t>(std::min<std::size_t>(8, sent.size() - from))}));
  }
  seeds.push_back(JoinRecords({sent.begin() + static_cast<std::ptrdiff_t>(joined), sent.end()}));
  return seeds;
}

}  // namespace fuzz::peers

VELTO_FUZZ_TARGET(peers, fuzz::peers::Receive, fuzz::peers::Seeds)

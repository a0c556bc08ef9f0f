#pragma once

#include <map>
#include <memory>

#include "platform/base/budget.h"
#include "platform/base/clock.h"
#include "platform/realtime/relay/room.h"

namespace platform::realtime {

/// What one address or one room may take of a relay, so that no one player can shut out the others. The
/// defaults suit a public server; a load test from one machine raises them.
struct RelayLimits {
  int connectionsPerAddress = 32;            ///< Enough for a household or a café behind one address.
  int roomsPerAddress = 8;                   ///< Rooms made from one address that are still open.
  int actorNumbers = Room::kMaxActorNumber;  ///< After the last, numbers start again from 1 with those free.
  /// What one room's listing may send each browsing player after a burst, in packed bytes. Changes beyond it
  /// wait and are merged, so that a browser always sees the latest listing, only later.
  double listingBytesPerSecond = 1024;
  double listingBurstBytes = 8192;
};

/// The lobbies and rooms behind one transport. It knows nothing of the game and trusts no client. The server
/// runs one on UDP; a client in offline mode runs its own.
class Relay {
 public:
  static constexpr std::size_t kMaxRooms = 1024;

  Relay(std::unique_ptr<Transport> transport, const Clock& clock, RelayLimits limits = {});

  void Step();  ///< Deals with what has arrived.
  int ConnectionCount() const { return static_cast<int>(connections_.size()); }
  int RoomCount() const { return static_cast<int>(rooms_.size()); }

 private:
  struct Connection {
    PeerId peer = 0;
    std::string address;
    State state = State::Connecting;
    std::string place;  ///< The name of its lobby or room.
    int actor = 0;
    double lastHeard = 0;
    Budget traffic;  ///< Bytes received and answered.
  };
  /// A room, billed to the address that made it.
  struct Hosted {
    Room room;
    std::string address;
    Budget listing;  ///< What its listing has sent each browser.
  };

  double Now() const;
  void Receive(Connection& from, std::string_view packet);
  void Handle(Connection& from, Message& message, std::string_view packet);
  void Greet(Connection& from, const Message& hello);
  void TellTime(const Connection& to, Op op, const Json& clientTime);
  void JoinLobby(Connection& from, const std::string& lobby);
  void CreateRoom(Connection& from, const Message& request);
  void JoinRoom(Connection& from, const Message& request);
  void Enter(Connection& from, Room& room, const Message& request);
  void Refuse(Connection& from, std::string_view reason);
  void LeaveRoom(Connection& from);
  void Admit(PeerId peer, std::string address);
  void Drop(PeerId peer, DisconnectCause cause);
  void NoteChange(const Room& room);
  void PublishChanges();
  void DropMutePeers();
  void Send(const Connection& to, const Message& message);

  std::unique_ptr<Transport> transport_;
  const Clock& clock_;
  RelayLimits limits_;
  double started_;
  double nextRound_ = 0;
  int playersInRooms_ = 0;
  std::map<PeerId, Connection> connections_;
  std::map<std::string, int> connectionsByAddress_;
  std::map<std::string, Hosted> rooms_;
  std::map<std::string, int> roomsByAddress_;
  std::map<std::string, std::map<std::string, ListedRoom>>
      changes_;                          ///< Not yet published, by lobby and room.
  std::vector<TransportEvent> arrived_;  ///< In this step; kept for its capacity.
};

}  // namespace platform::realtime

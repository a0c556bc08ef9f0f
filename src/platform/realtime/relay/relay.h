#pragma once

#include <map>
#include <memory>

#include "platform/base/clock.h"
#include "platform/realtime/relay/room.h"

namespace platform::realtime {

/// The lobbies and rooms behind one transport. It knows nothing of the game and trusts no client. The server
/// runs one on UDP; a client in offline mode runs its own.
class Relay {
 public:
  static constexpr std::size_t kMaxRooms = 512;

  Relay(std::unique_ptr<Transport> transport, const Clock& clock);

  void Step();  ///< Deals with what has arrived.
  int ConnectionCount() const { return static_cast<int>(connections_.size()); }
  int RoomCount() const { return static_cast<int>(rooms_.size()); }

 private:
  struct Connection {
    PeerId peer = 0;
    State state = State::Connecting;
    std::string place;  ///< The name of its lobby or room.
    int actor = 0;
    double lastHeard = 0;
    double debt = 0;  ///< Bytes received lately, beyond the allowed rate.
  };

  double Now() const;
  void Receive(Connection& from, std::string_view packet);
  void Handle(Connection& from, Message& message);
  void Greet(Connection& from, const Message& hello);
  void TellTime(const Connection& to, Op op, const Json& clientTime);
  void JoinLobby(Connection& from, const std::string& lobby);
  void CreateRoom(Connection& from, const Message& request);
  void JoinRoom(Connection& from, const Message& request);
  void Enter(Connection& from, Room& room, const Message& request);
  void Refuse(Connection& from, std::string_view reason);
  void LeaveRoom(Connection& from);
  void Drop(PeerId peer, DisconnectCause cause);
  void NoteChange(const Room& room);
  void PublishChanges();
  void DropMutePeers();
  void Send(const Connection& to, const Message& message);

  std::unique_ptr<Transport> transport_;
  const Clock& clock_;
  double started_;
  double nextRound_ = 0;
  int playersInRooms_ = 0;
  std::map<PeerId, Connection> connections_;
  std::map<std::string, Room> rooms_;
  std::map<std::string, std::map<std::string, ListedRoom>>
      changes_;  ///< Not yet published, by lobby and room.
};

}  // namespace platform::realtime

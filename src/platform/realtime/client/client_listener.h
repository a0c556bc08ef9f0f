#pragma once

#include "platform/realtime/protocol/message.h"
#include "platform/realtime/protocol/room_types.h"

namespace platform::realtime {

/// What a `Client` reports. Its state is already up to date, and a listener may call it back.
class ClientListener {
 public:
  virtual ~ClientListener() = default;

  virtual void OnConnected() {}  ///< Ready to join a lobby: after connecting, and after every room.
  virtual void OnDisconnected(DisconnectCause) {}

  virtual void OnJoinedLobby() {}
  virtual void OnLeftLobby() {}
  virtual void OnRoomListUpdate(const std::vector<ListedRoom>& /*changed*/) {}

  virtual void OnJoinedRoom() {}
  virtual void OnCreateRoomFailed(const std::string& /*message*/) {}
  virtual void OnJoinRoomFailed(const std::string& /*message*/) {}
  virtual void OnLeftRoom() {}  ///< Also when the connection ends.
  virtual void OnPlayerEntered(const Player&) {}
  virtual void OnPlayerLeft(const Player&) {}
  virtual void OnMasterSwitched(const Player& /*master*/) {}

  virtual void OnEvent(int /*code*/, const Json& /*content*/, int /*sender*/) {}
  virtual void OnBroadcast(const std::string& /*bytes*/, int /*sender*/) {}
  virtual void OnRoomMessage(const Message&) {}  ///< Everything that a player sends, those two included.
};

}  // namespace platform::realtime

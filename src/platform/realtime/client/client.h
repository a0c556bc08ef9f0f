#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "platform/base/clock.h"
#include "platform/realtime/client/client_listener.h"
#include "platform/realtime/client/network_clock.h"

namespace platform::realtime {

class Relay;

/// The room that a client is in.
struct JoinedRoom {
  std::string name;
  int capacity = 0;
  Json properties;
  int master = 0;
  std::map<int, Player> players;  ///< By actor number, the local player included.

  int PlayerCount() const { return static_cast<int>(players.size()); }
};

/// One player's connection to the relay, or in offline mode to a relay of its own. A request returns false
/// when the present state does not allow it; the outcome goes to the listeners.
class Client {
 public:
  explicit Client(const Clock& clock);
  ~Client();

  void SetDialer(Dialer dialer) { dialer_ = std::move(dialer); }  ///< Without one, no server is reachable.
  void AddListener(ClientListener* listener);
  void RemoveListener(ClientListener* listener);

  void Poll();  ///< Reports what has arrived.
  void Flush();

  bool Connect();
  void Disconnect();  ///< Reports at once, and ends offline mode.
  bool OfflineMode() const { return offlineRelay_ != nullptr; }
  /// A change ends the present connection without a report. Switching on reports `OnConnected` at once.
  void SetOfflineMode(bool offline);

  bool IsConnected() const { return state_ > State::Connecting; }
  bool IsReady() const { return state_ == State::Ready || InLobby() || InRoom(); }  ///< No answer is awaited.
  bool InLobby() const { return state_ == State::InLobby; }
  bool InRoom() const { return room_.has_value(); }
  bool IsMaster() const { return room_ && room_->master == local_.actor; }
  const std::string& LobbyName() const { return lobby_; }
  const JoinedRoom* CurrentRoom() const { return room_ ? &*room_ : nullptr; }
  const Player& LocalPlayer() const { return local_; }
  const Player* FindPlayer(int actor) const;
  const Player* Master() const { return room_ ? FindPlayer(room_->master) : nullptr; }

  double NetworkTime() const { return time_.At(clock_.Seconds()); }  ///< Seconds; the same on every client.
  int PlayersOnline() const { return playersOnline_; }
  int PlayersInRooms() const { return playersInRooms_; }

  void SetNickname(std::string_view nickname);  ///< Others learn it on the next join. A long one is cut.
  bool SetPlayerProperties(const Json& changes);

  bool JoinLobby(const std::string& lobby);
  bool CreateRoom(const std::string& name, const RoomOptions& options, const std::string& lobby);
  bool JoinRoom(const std::string& name, const std::string& key = {});  ///< The key is from `DeriveRoomKey`.
  bool LeaveRoom();

  bool SetRoomProperties(const Json& changes);  ///< For the master only.
  bool ClaimMaster();                           ///< Granted when the relay has not heard the master lately.
  bool RaiseEvent(int code, Json content, int target);  ///< Reliable. The code is one byte.
  bool Broadcast(std::string bytes);  ///< To the others, unreliably; at most `kMaxBroadcastBytes`.
  /// A message that the relay would not accept is logged and not sent.
  bool Send(const Message& message);

 private:
  template <class... Parameters, class... Arguments>
  void Tell(void (ClientListener::*notice)(Parameters...), const Arguments&... arguments);

  void Drop();
  void End(DisconnectCause cause);
  bool Request(const Message& message, State waiting);
  void Receive(std::string_view packet);
  void ReceiveInRoom(const Message& message);
  void ReadTime(const Message& message);
  void ReadRoomList(const Message& message);
  void PublishRoomList();
  void EnterLobby(const std::string& lobby);
  void EnterRoom(const Message& message);
  void ReadRefusal(const std::string& reason);
  void RemovePlayer(int actor, int master);
  void TellMaster();
  void ApplyPlayerProperties(int actor, const Json& changes);
  void ForgetRoom();

  const Clock& clock_;
  Dialer dialer_;
  std::vector<ClientListener*> listeners_;
  std::unique_ptr<Relay> offlineRelay_;
  std::unique_ptr<Transport> transport_;
  State state_ = State::Disconnected;

  NetworkClock time_;
  double nextTimeRequest_ = 0;
  int playersOnline_ = 0;
  int playersInRooms_ = 0;

  Player local_;
  std::string lobby_;
  std::vector<ListedRoom> unreported_;
  std::set<std::string> listedNames_;  ///< The rooms that listeners believe to exist.
  std::optional<JoinedRoom> room_;
};

template <class... Parameters, class... Arguments>
void Client::Tell(void (ClientListener::*notice)(Parameters...), const Arguments&... arguments) {
  for (ClientListener* listener : std::vector(listeners_)) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
      (listener->*notice)(arguments...);
  }
}

}  // namespace platform::realtime

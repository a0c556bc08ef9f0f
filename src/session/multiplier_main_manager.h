#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/events/listener_list.h"
#include "platform/base/value.h"
#include "platform/realtime/client/client.h"
#include "platform/realtime/views/network.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "session/room_type.h"

namespace MatchMaking::Classes {
struct mm_RoomClass;
}

namespace MultiplierSystem {

/// The one way in which the game uses rooms: the lobby and its room list, the room search, the rooms'
/// properties, the master watch, and the operations that gameplay calls. It lives for the whole run and
/// serves offline play on the same path, through a relay of the game's own.
class MultiplierMainManager : public platform::Component, private platform::realtime::ClientListener {
 public:
  using ConnectCallback = std::function<void(const platform::Value&)>;
  using ListedRoom = platform::realtime::ListedRoom;
  using Player = platform::realtime::Player;

  /// The raw event codes of the master ping.
  enum class MPEvents { PingMaster, MasterAvailable };

  template <class T>
  struct PropertyUpdateInfo {
    PropertyUpdateInfo(std::string key, T value) : key(std::move(key)), value(std::move(value)) {}
    std::string key;
    T value;
  };

  static void Describe(platform::Type<MultiplierMainManager>& type);
  static MultiplierMainManager* Instance();

  // The lobby and the room list.
  static void RegisterListener(IMultiplierListener& listener);
  static void RegisterLobyListener(ILobyListener& listener);
  /// `onSuccess` gets true once in the lobby, or offline; `onFailed` the name of the disconnect cause.
  static void ConnectToLobby(ConnectCallback onSuccess, ConnectCallback onFailed);
  /// Leaves the room and runs `onReconnect` back in the lobby, or offline when the lobby is out of reach.
  static void ReconectToLobby(std::function<void()> onReconnect = {});
  static void Disconnect();
  static RoomType CurrentMode();
  static void SetCurrentMode(RoomType mode);
  static void SetOnlineAvailable(bool available);
  /// From a failed connection: the session goes on offline, with no pop-up.
  static void PlayOffline();
  static const std::vector<RaceRoomInfo>& RaceRoomsList();
  static const std::map<std::string, MapInfo>& MapsDictionary();
  static const std::map<std::string, ListedRoom>& RoomsArray();
  static void ConnecetionErrorMessage(const std::string& error);

  // The room search.
  static void TryFindAndConnectToRoom(float waitDelay);
  /// Into a private room that the player chose, with the key of the password typed for it.
  static void JoinToRoom(const std::string& name, bool isTester);
  void MatchMakingResponse(const MatchMaking::Classes::mm_RoomClass& RoomClass);

  // Rooms and their properties.
  static void UpdateRoomProperty(const std::string& key, const platform::Json& value);
  template <class T>
  static void UpdateRoomProperties(const std::vector<PropertyUpdateInfo<T>>& updates);
  static bool CurrentRoomIsAvailable();
  static void SetCurrentRoomIsAvailable(bool available);
  static bool LocalIsTester();
  static void SetLocalIsTester(bool tester);
  static bool PlayerIsTester(const Player* player);
  static int MaxRoomPlayers();
  /// A name for a new room with this prefix that the room list does not hold.
  static std::string DrawRoomName(const std::string& prefix);

  // The master watch.
  static void MasterOnline();
  static void ResetMasterCheckTimer();
  void MasterTest();
  static int FindNewMaster();

  // What gameplay asks.
  static bool IsInRoom();
  static bool IsMaster();
  static const UserInfo& Master();
  static const UserInfo& LocalUser();
  static int CurrentRoomPlayers();
  static const platform::realtime::JoinedRoom* CurrentRoom();  ///< None outside a room.
  static int CurrentRoomMaxPlayers();
  static bool RecieveRpcAllowed();
  static int TotalPlayers();
  static int FilteredPlayersCount();
  static int RacePlayersCount(int type);
  static platform::SceneObject* MPInstantiate(const std::string& resourceName, platform::Vec3 position,
                                              platform::Quat rotation, int group, bool isSceneObject);
  static bool IsInstanceSource(const platform::SceneObject& object);
  static platform::realtime::NetworkView* GetView(platform::SceneObject& target);
  static bool IsMine(platform::SceneObject& target);
  template <class T>
  static T* GetObject(int viewId);
  static void SendRPC(platform::SceneObject& target, const std::string& methodName,
                      platform::realtime::RpcTarget targets, const platform::Json::Array& parameters);
  static void SendRPC(platform::SceneObject& target, const std::string& methodName, int targetPlayer,
                      const platform::Json::Array& parameters);
  static void LeaveRoom();
  static void ForgetPlayer(const Player& player);  ///< As when the player has left.

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  std::string baseSceneName = "Menu";
  float MasterTTL = 1.5f;  ///< Seconds of the master's silence before someone takes over.

 private:
  static platform::realtime::Client& Connection();

  // Notices of the connection.
  void OnConnected() override;
  void OnDisconnected(platform::realtime::DisconnectCause cause) override;
  void OnJoinedLobby() override;
  void OnLeftLobby() override;
  void OnRoomListUpdate(const std::vector<ListedRoom>& changed) override;
  void OnJoinedRoom() override;
  void OnCreateRoomFailed(const std::string& message) override;
  void OnJoinRoomFailed(const std::string& message) override;
  void OnLeftRoom() override;
  void OnPlayerEntered(const Player& player) override;
  void OnPlayerLeft(const Player& player) override;
  void OnMasterSwitched(const Player& master) override;
  void OnEvent(int code, const platform::Json& content, int sender) override;
  void OnRoomMessage(const platform::realtime::Message& message) override;

  void OnResetMasterTest() { ResetMasterCheckTimer(); }
  void JoinLobby();
  void RebuildRoomCaches();
  void StartLeavePoll();
  platform::Routine CheckLeave();
  void GenerateOflineRoom();
  void LaunchOflineRoom();
  void TryToFindRoom();
  void CreateRoom(const std::optional<std::string>& map);
  platform::Routine PingMaster();
  void OnMasterPinged(bool answered);
  void TellRoomListeners(const std::function<void(IMultiplierListener&)>& tell);
  void TellLobbyListeners(void (ILobyListener::*notice)());

  float ConnectTimer = 0;
  std::function<void(bool)> masterPingAction;
  std::vector<std::string> RoomsForRemove;
};

template <class T>
void MultiplierMainManager::UpdateRoomProperties(const std::vector<PropertyUpdateInfo<T>>& updates) {
  platform::Json changes = platform::Json::Object{};
  for (const PropertyUpdateInfo<T>& update : updates) changes.Set(update.key, update.value);
  if (IsInRoom()) Connection().SetRoomProperties(changes);
}

template <class T>
T* MultiplierMainManager::GetObject(int viewId) {
  platform::realtime::NetworkView* view = platform::realtime::Network::FindView(viewId);
  return view ? view->Object().template Get<T>() : nullptr;
}

}  // namespace MultiplierSystem

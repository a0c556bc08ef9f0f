/*
 * Carries the session from no connection to a joined room and passes the connection's notices on
 * to the game. ConnectToLobby parks two callbacks in State(); OnJoinedLobby or OnDisconnected
 * takes them out again. Room list updates are merged into RoomsArray, from which the map and race
 * lists are rebuilt. ReconectToLobby hands over to a timed poll, CheckLeave, which retries and at
 * last falls back to offline play. Offline play takes the same road through OnConnected and
 * OnJoinedLobby.
 */
#include "session/multiplier_main_manager.h"

#include <fmt/core.h>

#include "core/analytics/am_stratum.h"
#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/log/debugger.h"
#include "core/net/social/social_api_main.h"
#include "core/ui/messages/message_manager.h"
#include "platform/base/format.h"
#include "platform/base/names.h"
#include "platform/scene/scenes.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "session/connection_problem.h"
#include "session/matchmaking/mm_main.h"
#include "session/session_hooks.h"
#include "session/session_state.h"

namespace MultiplierSystem {
namespace {

using CustomDebugger::Debugger;
using platform::ToText;

constexpr double kLeavePollSeconds = 1.5;
constexpr float kLobbyPatienceSeconds = 7;

bool Contains(const std::vector<RoomType>& types, RoomType type) {
  return std::ranges::find(types, type) != types.end();
}

UserInfo UserOf(const platform::realtime::Player& player) { return {player.actor, player.nickname}; }

}  // namespace

VELTO_COMPONENT(MultiplierMainManager);

void UserInfo::Describe(platform::Type<UserInfo>& type) {
  type.Field("id", &UserInfo::id).Field("name", &UserInfo::name);
}

SessionState& State() { return platform::Slot<SessionState>(); }

void MultiplierMainManager::Describe(platform::Type<MultiplierMainManager>& type) {
  type.Field("baseSceneName", &MultiplierMainManager::baseSceneName)
      .Field("MasterTTL", &MultiplierMainManager::MasterTTL);
}

MultiplierMainManager* MultiplierMainManager::Instance() {
  return platform::Singleton<MultiplierMainManager>();
}

platform::realtime::Client& MultiplierMainManager::Connection() {
  return platform::realtime::Network::Connection();
}

void MultiplierMainManager::OnCreate() { Connection().AddListener(this); }

void MultiplierMainManager::OnStart() {
  Object().KeepAcrossScenes();
  GlobalEventSystem::ges_Main::AddListener(GlobalEventSystem::Keys::kResetMasterTest,
                                           {this, &MultiplierMainManager::OnResetMasterTest});
}

void MultiplierMainManager::OnUpdate() { MasterTest(); }

void MultiplierMainManager::OnDestroy() { Connection().RemoveListener(this); }

// The lobby.

void MultiplierMainManager::RegisterListener(IMultiplierListener& listener) {
  State().listeners.Add(listener);
}

void MultiplierMainManager::RegisterLobyListener(ILobyListener& listener) {
  State().loby_listeners.Add(listener);
}

// A second call before the first is answered replaces both callbacks, and the first pair is never
// run.
void MultiplierMainManager::ConnectToLobby(ConnectCallback onSuccess, ConnectCallback onFailed) {
  platform::realtime::Client& client = Connection();
  Debugger::Log("Try connect to lobby: conected:" + ToText(client.IsConnected()));
  SessionState& state = State();
  state.successEvent = std::move(onSuccess);
  state.failedEvent = std::move(onFailed);
  // Undoes PlayOffline: should this new connection drop, OnDisconnected again loads the base scene
  // and shows the error.
  state.silentDisconnect = false;
  if (CurrentMode() == RoomType::ofline) {
    // The switch to offline mode relies on the client to raise OnConnected. When the mode is
    // already on there is no switch to wait for, so OnConnected is called by hand and the callback
    // still gets its answer.
    if (!client.OfflineMode()) return client.SetOfflineMode(true);
    if (MultiplierMainManager* self = Instance()) self->OnConnected();
    return;
  }
  client.SetOfflineMode(false);
  if (!client.IsConnected()) {
    client.Connect();
  } else if (client.InLobby()) {
    // No notice will come for a lobby already joined, so the answer is given here. Both slots are
    // emptied before the call because the callback may start another ConnectToLobby, whose fresh
    // callbacks a later clearing would wipe out.
    const ConnectCallback success = std::exchange(state.successEvent, {});
    state.failedEvent = {};
    if (success) success(true);
  } else if (MultiplierMainManager* self = Instance()) {
    self->JoinLobby();
  }
}

void MultiplierMainManager::OnConnected() {
  Debugger::Log("<MultiplierMainManager> [OnConnectedToMaster] The connection to the room service is up");
  JoinLobby();
}

void MultiplierMainManager::JoinLobby() {
  platform::realtime::Client& client = Connection();
  if (client.OfflineMode()) return OnJoinedLobby();
  client.JoinLobby(kLobby);
}

void MultiplierMainManager::OnJoinedLobby() {
  SessionState& state = State();
  const ConnectCallback success = std::exchange(state.successEvent, {});
  state.failedEvent = {};
  platform::realtime::Client& client = Connection();
  // The nickname is set before the callback runs, since the callback may go straight into a room,
  // where other players see the name. Lobby listeners are told after the callback.
  client.SetNickname(SocialSystem::SocialApiMain::GetLocalUserName());
  if (success) success(true);
  TellLobbyListeners(&ILobyListener::OnJoinedLobby);
  if (client.InLobby()) {
    Debugger::Log(fmt::format("OnJoinedLobby: {}, Region: local, Players: {}, Offline mode: {}",
                              client.LobbyName(), client.PlayersInRooms(), ToText(client.OfflineMode())));
  } else {
    Debugger::Log("OnJoinedLobby: OFFLINE");
  }
}

void MultiplierMainManager::OnLeftLobby() {
  ResetMasterCheckTimer();
  TellLobbyListeners(&ILobyListener::OnLeftLobby);
}

void MultiplierMainManager::ReconectToLobby(std::function<void()> onReconnect) {
  // An empty callback keeps the one stored earlier, so a plain reconnect does not cancel an action
  // that still waits for the lobby.
  if (onReconnect) State().onReconnectToLobby = std::move(onReconnect);
  MultiplierMainManager* self = Instance();
  if (!self) return;
  if (!Connection().IsConnected()) {
    ConnectToLobby([self](const platform::Value&) { self->StartLeavePoll(); },
                   [self](const platform::Value&) { self->StartLeavePoll(); });
    return;
  }
  LeaveRoom();
  self->StartLeavePoll();
}

void MultiplierMainManager::StartLeavePoll() { StartRoutine(CheckLeave()); }

// Makes one check per run and starts a new routine for the next, so a single chain of polls
// continues until the lobby is reached, the mode is offline or patience runs out.
platform::Routine MultiplierMainManager::CheckLeave() {
  co_await platform::Seconds(kLeavePollSeconds);
  // Only the fixed waits are counted, not the time a connection attempt takes. From 0 the timer
  // reads 1.5, 3, 4.5 and 6, each below 7 and good for another try; the fifth check finds 7.5 and
  // settles for offline.
  ConnectTimer += static_cast<float>(kLeavePollSeconds);
  platform::realtime::Client& client = Connection();
  const bool inLobby = client.IsReady() && client.InLobby();
  if (!inLobby && ConnectTimer < kLobbyPatienceSeconds && CurrentMode() != RoomType::ofline) {
    // While an answer is awaited a reconnection can do nothing, and would never call back.
    if (client.IsConnected() && !client.IsReady()) {
      StartLeavePoll();
    } else {
      ConnectToLobby([this](const platform::Value&) { StartLeavePoll(); },
                     [this](const platform::Value&) { StartLeavePoll(); });
    }
    co_return;
  }
  if (ConnectTimer >= kLobbyPatienceSeconds) {
    const std::string flags =
        fmt::format("ready: {}, in lobby: {}", ToText(client.IsReady()), ToText(client.InLobby()));
    Debugger::Error("<MultiplierMainManager> [CheckLeave] Waiting is too long. Join as offline " + flags);
    AppQuellicStratum::am_Stratum::Error(
        "<MultiplierMainManager> [CheckLeave] Waiting is too long. Join as offline.", flags);
    SetCurrentMode(RoomType::ofline);
  }
  // The slot and the timer are reset before the call, because the action may itself call
  // ReconectToLobby and then needs an empty slot and the full patience.
  if (std::function<void()> action = std::exchange(State().onReconnectToLobby, {})) {
    ConnectTimer = 0;
    action();
  }
}

void MultiplierMainManager::Disconnect() {
  if (Connection().IsConnected()) Connection().Disconnect();
}

// While online play is unavailable the stored mode is hidden, not lost: SetCurrentMode(race) reads
// back as ofline until SetOnlineAvailable(true), and then as race.
RoomType MultiplierMainManager::CurrentMode() {
  return State().onlineAvailable ? State().currentMode : RoomType::ofline;
}

void MultiplierMainManager::SetCurrentMode(RoomType mode) { State().currentMode = mode; }
void MultiplierMainManager::SetOnlineAvailable(bool available) { State().onlineAvailable = available; }

void MultiplierMainManager::PlayOffline() {
  // Keeps OnDisconnected from loading the base scene and showing its pop-up; the flag holds until
  // the next ConnectToLobby.
  State().silentDisconnect = true;
  SetCurrentMode(RoomType::ofline);
}
const std::vector<RaceRoomInfo>& MultiplierMainManager::RaceRoomsList() { return State().RaceRoomsList; }
const std::map<std::string, MapInfo>& MultiplierMainManager::MapsDictionary() {
  return State().MapsDictionary;
}

const std::map<std::string, platform::realtime::ListedRoom>& MultiplierMainManager::RoomsArray() {
  return State().RoomsArray;
}

// The list holds changes only, so rooms it does not name keep their entry. A closed or hidden room
// is dropped like a removed one: with A and B held, an update of B closed and C open leaves A and
// C.
void MultiplierMainManager::OnRoomListUpdate(const std::vector<ListedRoom>& changed) {
  Debugger::Log(fmt::format("<MultiplierMainManager> [OnRoomListUpdate] Room List Updated. Get {} rooms.",
                            changed.size()));
  SessionState& state = State();
  RoomsForRemove.clear();
  for (const ListedRoom& room : changed) {
    if (room.open && room.visible && !room.removed) {
      state.RoomsArray[room.name] = room;
    } else if (state.RoomsArray.erase(room.name) > 0) {
      RoomsForRemove.push_back(room.name);
    }
  }
  RebuildRoomCaches();
  TellLobbyListeners(&ILobyListener::OnReceivedRoomListUpdate);
}

void MultiplierMainManager::RebuildRoomCaches() {
  SessionState& state = State();
  // Counts are set to zero and the entries kept, so a map whose last room has gone stays in the
  // dictionary with 0 players until a disconnect clears it.
  for (auto& [map, info] : state.MapsDictionary) info.players = 0;
  state.RaceRoomsList.clear();
  for (const auto& [name, room] : state.RoomsArray) {
    // Must come first: the lookups below are dereferenced untested and rest on a room that passed
    // this check. Rooms that cannot be joined, full ones included, thus add nothing to the player
    // counts.
    if (MatchMaking::mm_Main::CheckRoomForConnect(room) != 0) continue;
    const platform::Json& properties = room.properties;
    const std::string map = properties.Find("map")->String();
    const auto kind = static_cast<RoomType>(properties.Find("RoomType")->Integer());
    if (kind == RoomType::standardMP) {
      MapInfo& info = state.MapsDictionary.try_emplace(map, MapInfo{map, 0}).first->second;
      info.players += room.playerCount;
    } else if (kind == RoomType::race) {
      const bool removed = std::ranges::find(RoomsForRemove, name) != RoomsForRemove.end();
      const bool listed =
          std::ranges::find(state.RaceRoomsList, name, &RaceRoomInfo::id) != state.RaceRoomsList.end();
      if (removed || listed) continue;
      state.RaceRoomsList.push_back({name, map, properties.Find("Password")->String(),
                                     properties.Find("DisplayName")->String(), room.playerCount});
    }
  }
}

void MultiplierMainManager::TellLobbyListeners(void (ILobyListener::*notice)()) {
  for (ILobyListener* listener : State().loby_listeners.Living()) (listener->*notice)();
}

// Disconnection and errors.

void MultiplierMainManager::OnDisconnected(platform::realtime::DisconnectCause cause) {
  SessionState& state = State();
  const std::string name(platform::EnumName(cause));
  const std::string problem = ConnectionProblem(cause);
  const ConnectCallback failed = std::exchange(state.failedEvent, {});
  state.successEvent = {};
  // Runs before silentDisconnect is read, so a failure callback that calls PlayOffline prevents
  // the scene change and the pop-up below. The slots are already empty, which lets it call
  // ConnectToLobby too.
  if (failed) failed(problem);
  state.RoomsArray.clear();
  state.RaceRoomsList.clear();
  state.MapsDictionary.clear();
  if (!state.silentDisconnect && platform::Scenes::Current() != baseSceneName) {
    platform::Scenes::Load(baseSceneName);
    ConnecetionErrorMessage(problem);
  }
  if (cause != platform::realtime::DisconnectCause::ClientLeft)
    platform::LogWarning("The room connection ended: " + name);
}

void MultiplierMainManager::ConnecetionErrorMessage(const std::string& error) {
  const auto loadBase = [] {
    if (MultiplierMainManager* self = Instance()) platform::Scenes::Load(self->baseSceneName);
  };
  UI::Messages::MessageButton close{.name = "Close", .messageDelegate = loadBase, .isCloseButton = true};
  UI::Messages::MessageManager::GenerateMessage("Connection Error", error, {close}, loadBase, 0,
                                                "ErrorPopUp");
}

void MultiplierMainManager::OnCreateRoomFailed(const std::string& message) {
  ConnecetionErrorMessage(message);
}

void MultiplierMainManager::OnJoinRoomFailed(const std::string& message) {
  Debugger::Error("<MultiplierMainManager> [OnJoinRoomFailed]" + message);
  if (LocalIsTester()) return MatchMaking::mm_Main::RoomTested(false);
  ConnecetionErrorMessage(message);
}

// The room.

void MultiplierMainManager::OnJoinedRoom() {
  const platform::realtime::JoinedRoom& room = *Connection().CurrentRoom();
  const bool tester = LocalIsTester();
  Debugger::Log(
      fmt::format("<MultiplierMainManager> [OnJoinedRoom] Room Name: {}; Player Count: {}; TesterMode: {}",
                  room.name, room.PlayerCount(), ToText(tester)));
  // The instances belonged to the room before; kept, they would make IsInstanceSource answer for
  // objects of a room already left.
  State().localInstances.clear();
  if (tester) {
    StartRoutine(PingMaster());
    return;
  }
  ResetMasterCheckTimer();
  TellRoomListeners([](IMultiplierListener& listener) { listener.MSOnJoinedRoom(); });
}

void MultiplierMainManager::OnPlayerEntered(const Player& player) {
  // Testers are filtered here and in OnPlayerLeft alike; were only one filtered, listeners would
  // get an arrival without a departure or the reverse.
  if (PlayerIsTester(&player)) return;
  TellRoomListeners(
      [&](IMultiplierListener& listener) { listener.MSPlayerConnectionChanged(UserOf(player), true); });
  GlobalEventSystem::ges_Main::Call(GlobalEventSystem::Keys::kPlayerJoined, {player});
}

void MultiplierMainManager::OnPlayerLeft(const Player& player) {
  if (PlayerIsTester(&player)) return;
  TellRoomListeners(
      [&](IMultiplierListener& listener) { listener.MSPlayerConnectionChanged(UserOf(player), false); });
}

void MultiplierMainManager::ForgetPlayer(const Player& player) {
  if (MultiplierMainManager* self = Instance()) self->OnPlayerLeft(player);
}

void MultiplierMainManager::OnLeftRoom() { ResetMasterCheckTimer(); }

void MultiplierMainManager::TellRoomListeners(const std::function<void(IMultiplierListener&)>& tell) {
  // Read once, so a listener that changes the mode during the loop does not change who else is
  // told.
  const RoomType mode = CurrentMode();
  for (IMultiplierListener* listener : State().listeners.Living()) {
    if (Contains(listener->ControlledTypes(), mode)) tell(*listener);
  }
}

}  // namespace MultiplierSystem

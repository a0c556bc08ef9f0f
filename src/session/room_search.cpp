/*
 * Finds a room for the current session mode and joins it, or creates one when the search brings
 * none. Control runs from TryFindAndConnectToRoom through a delayed TryToFindRoom to
 * MatchMakingResponse, which goes on to JoinToRoom, to CreateRoom or back to the lobby; offline
 * mode leaves this path for GenerateOflineRoom. Separately, PingMaster asks a room's master for a
 * sign of life: OnEvent or a timeout takes masterPingAction, and the result goes to
 * mm_Main::RoomTested.
 */
#include <fmt/core.h>

#include "core/analytics/am_stratum.h"
#include "core/log/debugger.h"
#include "platform/base/format.h"
#include "platform/realtime/protocol/room_password.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "session/matchmaking/mm_main.h"
#include "session/multiplier_main_manager.h"
#include "session/session_hooks.h"
#include "session/session_state.h"

namespace MultiplierSystem {
namespace {

using CustomDebugger::Debugger;
using MatchMaking::Classes::mm_RoomClass;

constexpr double kMasterAnswerSeconds = 1;

}  // namespace

void MultiplierMainManager::TryFindAndConnectToRoom(float waitDelay) {
  MultiplierMainManager* self = Instance();
  if (!self) return platform::LogError("There is no session manager to find a room");
  // Offline mode skips both the delay and the search.
  if (CurrentMode() == RoomType::ofline) return self->GenerateOflineRoom();
  Debugger::Log(fmt::format(
      "<MultiplierMainManager> [OnJoinedLobby] Count of Player On Server: {}; Timescale: 1", TotalPlayers()));
  self->After(waitDelay, [self] { self->TryToFindRoom(); });
}

void MultiplierMainManager::TryToFindRoom() {
  const SessionHooks& hooks = platform::Slot<SessionHooks>();
  const std::string map = hooks.lastMapName();
  Debugger::Log("<MultiplierMainManager> [TryToFindRoom] Try To Find Room With Map: " + map);
  const auto respond = [this](const mm_RoomClass& found) { MatchMakingResponse(found); };
  switch (CurrentMode()) {
    // The mode can have changed during the delay, so offline is handled here as well.
    case RoomType::ofline:
      GenerateOflineRoom();
      Debugger::Log("[MultiplierMainManager] <TryToFindRoom> offline");
      return;
    case RoomType::race:
      if (const std::optional<ChosenRaceRoom> chosen = hooks.chosenRaceRoom()) {
        return MatchMaking::mm_Main::GetRoom(map, respond, chosen->id, static_cast<int>(RoomType::race));
      }
      // With no race room chosen there is nothing to search for. The empty room makes
      // MatchMakingResponse, once its own checks pass, create one on this map.
      return MatchMakingResponse({std::nullopt, map});
    case RoomType::standardMP:
      return MatchMaking::mm_Main::GetRoom(map, respond, "", static_cast<int>(RoomType::standardMP));
  }
}

namespace {

/// What lets this player into a private room: the key of the password that was typed for it.
std::string KeyFor(const std::string& room) {
  const std::optional<ChosenRaceRoom> chosen = platform::Slot<SessionHooks>().chosenRaceRoom();
  const auto listed = State().RoomsArray.find(room);
  // A key is derived only when the room being joined is the chosen one and is still listed. In the
  // other cases, and for a room without a sealed password, the key is empty.
  if (!chosen || chosen->id != room || listed == State().RoomsArray.end()) return {};
  const platform::Json* sealed = listed->second.properties.Find("Password");
  return sealed && sealed->IsString() ? platform::realtime::DeriveRoomKey(chosen->password, sealed->String())
                                      : "";
}

}  // namespace

void MultiplierMainManager::JoinToRoom(const std::string& name, bool isTester) {
  Debugger::Log(
      fmt::format("[MultiplierMainManager] <JoinToRoom> Try To Join Room With Name [{}], isTester [{}]", name,
                  platform::ToText(isTester)));
  SetLocalIsTester(isTester);
  // When JoinRoom returns false, the failure is handed to OnJoinRoomFailed from here, provided
  // that a manager exists.
  if (!Connection().JoinRoom(name, KeyFor(name)) && Instance())
    Instance()->OnJoinRoomFailed("The room cannot be joined now");
}

void MultiplierMainManager::MatchMakingResponse(const mm_RoomClass& RoomClass) {
  platform::realtime::Client& client = Connection();
  // Connected but waiting for an answer is no better than not connected: start over from the lobby.
  if (!client.IsConnected() || !client.IsReady()) {
    // The text is composed first, so that it describes the state found here and not the one after
    // ReconectToLobby.
    const std::string line =
        fmt::format("[MultiplierMainManager] <MatchMakingResponse> The room service is {}",
                    client.IsConnected() ? "busy with another request" : "not connected");
    // Scenes::Current() is evaluated when the callback runs, so the scene that is current then is
    // the one loaded again.
    ReconectToLobby([] { platform::Scenes::Load(platform::Scenes::Current()); });
    Debugger::Error(line);
    AppQuellicStratum::am_Stratum::Error("The room service was not ready for a room search", line);
    return;
  }
  Debugger::Log("[MultiplierMainManager] <MatchMakingResponse> Responsed");
  // Cleared here because the CreateRoom path does not go through JoinToRoom, which sets the flag
  // itself.
  SetLocalIsTester(false);
  if (CurrentMode() == RoomType::ofline) {
    Debugger::Log("[MultiplierMainManager] <MatchMakingResponse> Something was wrong and launched offline");
    return GenerateOflineRoom();
  }
  if (RoomClass.Room) {
    const std::string& name = RoomClass.Room->name;
    Debugger::Log("[MultiplierMainManager] <MatchMakingResponse> Try To Join Room With Name [" + name + "]");
    return JoinToRoom(name, false);
  }
  Debugger::Log("[MultiplierMainManager] <MatchMakingResponse> MatchMaking Can't Find Room");
  CreateRoom(RoomClass.Map);
}

platform::Routine MultiplierMainManager::PingMaster() {
  // Stored before the event is raised, so that even an immediate answer finds the action.
  masterPingAction = [this](bool answered) { OnMasterPinged(answered); };
  Connection().RaiseEvent(static_cast<int>(MPEvents::PingMaster), platform::Json(),
                          platform::realtime::kToMaster);
  co_await platform::Seconds(kMasterAnswerSeconds);
  // Taking the action out empties the member, so no stored action runs twice: after an answer
  // within the second, there is nothing left here to call.
  if (const auto action = std::exchange(masterPingAction, {})) action(false);
}

void MultiplierMainManager::OnMasterPinged(bool answered) {
  // An answer alone is not enough; the room must also be available at this moment.
  MatchMaking::mm_Main::RoomTested(answered && CurrentRoomIsAvailable());
}

void MultiplierMainManager::OnEvent(int code, const platform::Json& /*content*/, int sender) {
  if (code == static_cast<int>(MPEvents::PingMaster)) {
    Connection().RaiseEvent(static_cast<int>(MPEvents::MasterAvailable), platform::Json(), sender);
  } else if (code == static_cast<int>(MPEvents::MasterAvailable)) {
    if (const auto action = std::exchange(masterPingAction, {})) action(true);
  }
}

}  // namespace MultiplierSystem

/*
 * Names and creates online and offline rooms, and reads and writes the flags kept in room and
 * player properties. An online room carries its map, mode and sealed password as properties. The
 * offline path first disconnects from the server when there is a connection, and the launch then
 * runs from `failedEvent`.
 */
#include <fmt/core.h>

#include "core/log/debugger.h"
#include "core/net/social/social_api_main.h"
#include "core/settings/remote/rms_main.h"
#include "platform/realtime/protocol/room_password.h"
#include "platform/scene/app.h"
#include "session/matchmaking/mm_main.h"
#include "session/multiplier_main_manager.h"
#include "session/room_properties.h"
#include "session/session_hooks.h"
#include "session/session_state.h"

namespace MultiplierSystem {
namespace {

using CustomDebugger::Debugger;
using platform::Json;

constexpr int kNameNumbers = 100000;
constexpr int kDefaultMaxPlayers = 10;

}  // namespace

std::string MultiplierMainManager::DrawRoomName(const std::string& prefix) {
  std::string name;
  // Draws again while the name is in the known list: if `room_7` is taken, another number is
  // tried.
  do {
    name = prefix + std::to_string(platform::Random().Int(0, kNameNumbers));
  } while (State().RoomsArray.contains(name));
  return name;
}

int MultiplierMainManager::MaxRoomPlayers() {
  using RemoteSettingsStr::rms_Main;
  const int players = rms_Main::Exist("networking_MaxPlayersInRoom")
                          ? rms_Main::GetInt("networking_MaxPlayersInRoom")
                          : kDefaultMaxPlayers;
  // Keeps a remote value within 1 and 255: 0 becomes 1 and 400 becomes 255.
  return std::clamp(players, 1, 255);
}

void MultiplierMainManager::CreateRoom(const std::optional<std::string>& map) {
  const SessionHooks& hooks = platform::Slot<SessionHooks>();
  const bool race = CurrentMode() == RoomType::race;
  // Only a race asks the hook for a display name and password; the other modes go on with an
  // unnamed default.
  const NewRaceRoom typed = race ? hooks.newRaceRoom() : NewRaceRoom{.displayName = ""};
  // Only a verifier is listed: whoever knows the password derives the key that the relay asks for.
  const std::string sealed = platform::realtime::SealPassword(typed.password);

  platform::realtime::Client& client = Connection();
  platform::realtime::RoomOptions options{.open = true, .visible = true, .capacity = MaxRoomPlayers()};
  options.properties = Json::Object{
      {"map", map.value_or("")},
      {"C0", 0},
      {"RoomGenerateTime", fmt::format("{}", client.NetworkTime())},
      {"Version", RoomProperty::OwnVersion()},
      {"SocialAutorized", SocialSystem::SocialApiMain::Authenticated()},
      {"Level", hooks.currentExperience()},
      {"RoomType", static_cast<int>(CurrentMode())},
      {"Password", sealed},
      {"DisplayName", typed.displayName},
      {"Available", true},
  };
  options.listedKeys = RoomProperty::ListedKeys();
  options.sealedPassword = sealed;
  const std::string name = DrawRoomName("room_");
  Debugger::Log(fmt::format(
      "[MultiplierMainManager] <MatchMakingResponse> Try To Create New Room For Map [{}] With Name [{}]",
      map.value_or(""), name));
  if (!client.CreateRoom(name, options, kLobby)) {
    Debugger::Error("[MultiplierMainManager] <MatchMakingResponse> Create Room Error");
    ConnecetionErrorMessage("Create Room Error");
  }
}

void MultiplierMainManager::GenerateOflineRoom() {
  Debugger::Log("[MultiplierMainManager] <GenerateOflineRoom> Start");
  platform::realtime::Client& client = Connection();
  if (!client.IsConnected()) return LaunchOflineRoom();
  SessionState& state = State();
  // Both are set before `Disconnect`, in case the event is raised within that call.
  state.silentDisconnect = true;
  state.failedEvent = [this](const platform::Value&) { LaunchOflineRoom(); };
  client.Disconnect();
}

void MultiplierMainManager::LaunchOflineRoom() {
  platform::realtime::Client& client = Connection();
  client.SetOfflineMode(true);
  // Offline mode is switched on in any case, but a room is made only when the current mode is
  // `ofline`.
  if (CurrentMode() != RoomType::ofline) return;
  client.CreateRoom(DrawRoomName("ofline_"), {.open = false, .visible = false, .capacity = 0}, kLobby);
}

void MultiplierMainManager::UpdateRoomProperty(const std::string& key, const Json& value) {
  // Outside a room the write is dropped, not kept for later.
  if (IsInRoom()) Connection().SetRoomProperties(Json::Object{{key, value}});
}

bool MultiplierMainManager::CurrentRoomIsAvailable() {
  const platform::realtime::JoinedRoom* room = Connection().CurrentRoom();
  const Json* available = room ? room->properties.Find("Available") : nullptr;
  // A missing property, or one that is not a bool, reads as not available, as it does outside a
  // room.
  return available && available->IsBool() && available->Bool();
}

void MultiplierMainManager::SetCurrentRoomIsAvailable(bool available) {
  // Nothing is sent when the flag already reads the same, which includes setting false on a room
  // that has no such property.
  if (IsInRoom() && available != CurrentRoomIsAvailable()) UpdateRoomProperty("Available", available);
}

bool MultiplierMainManager::LocalIsTester() { return PlayerIsTester(&Connection().LocalPlayer()); }

void MultiplierMainManager::SetLocalIsTester(bool tester) {
  Connection().SetPlayerProperties(Json::Object{{"IsTester", tester}});
}

// A null player, a missing property and a value that is not a bool all count as no tester.
bool MultiplierMainManager::PlayerIsTester(const Player* player) {
  const Json* tester = player ? player->properties.Find("IsTester") : nullptr;
  return tester && tester->IsBool() && tester->Bool();
}

}  // namespace MultiplierSystem

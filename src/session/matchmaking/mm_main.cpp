/*
 * Finds a room to play in. `GetRoom` filters the listed rooms, draws one at random and joins it;
 * `RoomTested` then takes the outcome, goes back to the lobby and either hands the room to the
 * caller's delegate or excludes it and searches again. The request, the room under test and the
 * excluded rooms live in one shared `Search`, so a second `GetRoom` replaces the request of the
 * first.
 */
#include "session/matchmaking/mm_main.h"

#include <fmt/core.h>

#include "core/analytics/am_stratum.h"
#include "core/log/debugger.h"
#include "core/net/social/social_api_main.h"
#include "core/settings/remote/rms_main.h"
#include "platform/base/format.h"
#include "platform/scene/app.h"
#include "platform/scene/assets/resources.h"
#include "platform/scene/types/type.h"
#include "session/matchmaking/mm_parameters.h"
#include "session/multiplier_main_manager.h"
#include "session/room_properties.h"
#include "session/session_hooks.h"

namespace MatchMaking {
namespace {

using CustomDebugger::Debugger;
using MultiplierSystem::RoomProperty;
using platform::Json;
using platform::realtime::ListedRoom;

struct Search {
  mm_Main::FindingProcessDataCass data;
  std::shared_ptr<mm_Parameters> parameters;
};

Search& TheSearch() { return platform::Slot<Search>(); }

// A property that the room lacks shows as "NotContains", so the log tells it apart from one with a
// wrong value.
std::string Shown(const ListedRoom& room, const char* key,
                  const std::function<std::string(const Json&)>& show) {
  const Json* value = room.properties.Find(key);
  return value ? show(*value) : "NotContains";
}

std::string ShownText(const Json& value) { return value.IsString() ? value.String() : value.Dump(); }

}  // namespace

VELTO_ASSET(mm_Parameters);

void mm_Parameters::Describe(platform::Type<mm_Parameters>& type) {
  type.Field("LevelSpread", &mm_Parameters::LevelSpread)
      .Field("SoloPlayMaxLvl", &mm_Parameters::SoloPlayMaxLvl);
}

mm_Main::FindingProcessDataCass& mm_Main::FindingProcessData() { return TheSearch().data; }

// The asset is loaded at the first call and kept with the search, so later calls reuse it.
const mm_Parameters& mm_Main::Parameters() {
  std::shared_ptr<mm_Parameters>& parameters = TheSearch().parameters;
  if (!parameters) parameters = platform::Resources::Require<mm_Parameters>("MatchMakingParametersAsset");
  return *parameters;
}

// The delegate is called from here only when no room was drawn, with no room and the map asked
// for, if any. Otherwise it has to wait for `RoomTested`. An empty `map` or `id` accepts any.
void mm_Main::GetRoom(const std::string& map, ResponseDelegate del, const std::string& id, int roomType) {
  FindingProcessDataCass& search = FindingProcessData();
  search.InProcess = true;
  search.TargetMap = map;
  search.del = std::move(del);
  search.id = id;
  search.roomType = roomType;

  const int soloMax = Parameters().SoloPlayMaxLvl;
  const int rank = platform::Slot<MultiplierSystem::SessionHooks>().currentRank();
  std::optional<ListedRoom> drawn;
  // Players up to the solo level are not matched at all: with a `SoloPlayMaxLvl` of 5, rank 5 goes
  // straight to the answer without a room and rank 6 searches.
  if (rank > soloMax) {
    std::vector<ListedRoom> candidates;
    for (const auto& [name, room] : MultiplierSystem::MultiplierMainManager::RoomsArray()) {
      if (std::ranges::find(search.ExceptionsList, name) != search.ExceptionsList.end()) continue;
      const Json* kind = room.properties.Find("RoomType");
      // A room of another type is skipped silently, but one without a type goes on to
      // `CheckRoomForConnect`, which refuses it with a code that is logged.
      if (kind && !(kind->IsInteger() && kind->Integer() == roomType)) continue;
      if (!id.empty() && name != id) continue;
      if (const int code = CheckRoomForConnect(room); code != Joinable) {
        Debugger::Log(fmt::format("[mm_Main] <GetRoom> Check Room {} ReturnCode: {}", name, code));
        continue;
      }
      if (!map.empty() && RoomProperty::Text(room.properties, "map") != map) continue;
      candidates.push_back(room);
    }
    Debugger::Log(fmt::format("[mm_Main] <GetRoom> Count Available Rooms: {}", candidates.size()));
    if (!candidates.empty()) drawn = platform::Random().Pick(candidates);
    // The log is on unless the remote setting exists and is false.
    const bool diagnose = !RemoteSettingsStr::rms_Main::Exist("logging_MatchMaking_NoRoomsLog") ||
                          RemoteSettingsStr::rms_Main::GetBool("logging_MatchMaking_NoRoomsLog");
    if (diagnose) {
      // The log is only for diagnosis, so a failure in it is reported and the search goes on.
      try {
        WriteNoRoomLog(candidates, rank, map);
      } catch (const std::exception& failure) {
        AppQuellicStratum::am_Stratum::Error("mm_Main.GetRoom:137", failure.what());
      }
    }
  }
  if (drawn) {
    // Noted before joining, because `RoomTested` learns only success or failure and takes the room
    // from here.
    search.CheckRoomClass = {drawn, RoomProperty::Text(drawn->properties, "map")};
    search.InProcess = false;
    MultiplierSystem::MultiplierMainManager::JoinToRoom(drawn->name, true);
    return;
  }
  search.InProcess = false;
  // The search is over, so the next one may try again the rooms that failed in this one.
  search.ExceptionsList.clear();
  // A copy is called, since the delegate may start another search, which replaces `search.del`
  // while it runs.
  const ResponseDelegate respond = search.del;
  if (respond) respond({std::nullopt, map.empty() ? std::nullopt : std::optional(map)});
}

// The first check that fails decides the code. The check of the types has to stay ahead of those
// that read the version and the availability as text and as a flag.
int mm_Main::CheckRoomForConnect(const ListedRoom& room) {
  const Json& properties = room.properties;
  if (properties.Members().empty()) {
    Debugger::Error("<MultiplierMainManager> [OnReceivedRoomListUpdate] CustomProperties is null");
    return NoProperties;
  }
  if (!properties.Find("RoomType")) return NoRoomType;
  if (!RoomProperty::AllWellTyped(properties)) return MistypedProperty;
  if (room.playerCount <= 0) return Empty;
  // Equality already means full: 4 players in a room for 4.
  if (room.playerCount >= room.capacity) return Full;
  const Json* version = properties.Find("Version");
  if (!version) return NoVersion;
  if (version->String() != RoomProperty::OwnVersion()) return OtherVersion;
  const Json* available = properties.Find("Available");
  // A room that does not say whether it is available counts as available.
  if (available && !available->Bool()) return Unavailable;
  return Joinable;
}

void mm_Main::RoomTested(bool success) {
  FindingProcessDataCass& search = FindingProcessData();
  if (success) {
    search.ExceptionsList.clear();
  } else {
    search.InProcess = false;
    // Excluding the room keeps the repeated search from drawing it again. Each failure removes one
    // more, until a room passes or none is left and `GetRoom` answers without one.
    if (search.CheckRoomClass.Room) search.ExceptionsList.push_back(search.CheckRoomClass.Room->name);
  }
  MultiplierSystem::MultiplierMainManager::ReconectToLobby([success] {
    const FindingProcessDataCass& found = FindingProcessData();
    if (success) {
      const ResponseDelegate respond = found.del;
      if (respond) respond(found.CheckRoomClass);
    } else {
      // The arguments come from the very state that `GetRoom` overwrites. The map and the id are
      // assigned to themselves, and the delegate is passed by value, so it is copied before the
      // stored one is replaced.
      GetRoom(found.TargetMap, found.del, found.id, found.roomType);
    }
  });
}

void mm_Main::WriteNoRoomLog(const std::vector<ListedRoom>& candidates, int rank, const std::string& map) {
  const auto& rooms = MultiplierSystem::MultiplierMainManager::RoomsArray();
  // Worth a report only when rooms were listed and none of them suited.
  if (rooms.empty() || !candidates.empty()) return;
  const int soloMax = Parameters().SoloPlayMaxLvl;
  const std::string ownVersion = RoomProperty::OwnVersion();
  const std::string social = platform::ToText(SocialSystem::SocialApiMain::Authenticated());
  std::string text = fmt::format("Rooms Count: {}\n", rooms.size());
  for (const auto& [name, room] : rooms) {
    // With a solo limit of 5 and a rank of 12, a room of level 3 shows as "SoloPlay (3)" and one
    // of level 20 as "12/20".
    const auto level = [&](const Json& value) {
      const int roomLevel = static_cast<int>(value.Number());
      return roomLevel <= soloMax ? fmt::format("SoloPlay ({})", roomLevel)
                                  : fmt::format("{}/{}", rank, roomLevel);
    };
    // In the pairs the player's own value comes before the room's, so a mismatch can be read off
    // directly.
    text += fmt::format(
        "{} [ConnectedPrev:{}; VersionCompare:{}; Map: {}; CanConnect: {}; SocialAutorized: {}; RoomLevel: "
        "{}; "
        "PlayersCount: {}/{}] \n",
        Shown(room, "Name", ShownText), room.properties.Find("Name") ? "Yes" : "No",
        Shown(room, "Version", [&](const Json& value) { return ownVersion + "/" + ShownText(value); }),
        Shown(room, "map", [&](const Json& value) { return map + "/" + ShownText(value); }),
        Shown(room, "CanConnect", [](const Json& value) { return platform::ToText(value.Bool()); }),
        Shown(room, "SocialAutorized", [&](const Json& value) { return social + "/" + ShownText(value); }),
        Shown(room, "Level", level), room.playerCount, room.capacity);
  }
  const platform::DateTime::Calendar now = platform::App::Current().DeviceClock().Now().ToCalendar();
  // The device's time makes the titles differ; its parts are not padded, so 9:05:07 ends in
  // "9-5-7".
  AppQuellicStratum::am_Stratum::Error(
      fmt::format("NoSelectRoomLog{}-{}-{}", now.hour, now.minute, now.second), text);
}

}  // namespace MatchMaking

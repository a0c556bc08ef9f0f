// A hostile backend, as the game meets it: its replies at start-up (the clock, remote settings, catalogue
// overrides, the player's record and save), to the boards and to the content store, through the game's
// backend client and everything that reads them. Whatever it says, the game reaches its menu, and again
// after a restart on what it kept.

#include <array>
#include <cstdlib>

#include "core/net/boards/lb_main.h"
#include "fuzz_target.h"
#include "gameplay/maps/maps_manager.h"
#include "platform/http/memory_http.h"
#include "platform/scene/scenes.h"
#include "support/world/game_world.h"

namespace fuzz::replies {

/// Each record answers every request of one of these, in this order; an empty one leaves it to the real
/// server.
constexpr std::array<std::string_view, 12> kPaths = {"/api/GetTime",
                                                     "/api/GetSettings",
                                                     "/api/GetScriptables",
                                                     "/api/GetUserInfo",
                                                     "/api/SendUserInfo",
                                                     "/api/Session",
                                                     "/api/GetLeaderboard",
                                                     "/api/GetLeaderboardUser",
                                                     "/api/GetAllLeaderboardsUser",
                                                     "/api/SetLeaderboardValue",
                                                     "/api/SendPushToken",
                                                     "/Tarnwick/"};

/// The first byte says how: 0 a reply, 1 a server failure, 2 a refusal of the request, 3 no connection.
platform::HttpResponse Hostile(std::string_view record) {
  const std::string body(record.substr(1));
  switch (static_cast<std::uint8_t>(record[0]) % 4) {
    case 0:
      return {200, body};
    case 1:
      return {500, body};
    case 2:
      return {404, body};
    default:
      return {.networkError = "Couldn't connect to server"};
  }
}

std::optional<std::size_t> PathIndex(std::string_view path) {
  for (std::size_t i = 0; i < kPaths.size(); ++i) {
    if (path.starts_with(kPaths[i])) return i;
  }
  return std::nullopt;
}

/// Waits for the menu of a game that starts; a start-up that never gets there is a fault.
void WaitForMenu(support::GameWorld& world) {
  if (!world.WaitUntil([] { return platform::Scenes::Current() == "Menu"; }, 30)) std::abort();
}

/// Plays start-up, the boards and a restart against the replies; `seen` notes what the
/// game was told, for seeds.
void Play(std::string_view input, std::map<std::size_t, std::string>* seen = nullptr) {
  const std::vector<std::string_view> records = Records(input);
  support::GameWorld world;
  platform::MemoryHttp& line = world.Server().Http();
  const platform::MemoryHttp::Handler honest = line.handler;
  line.handler = [&](const platform::HttpRequest& request) {
    const std::optional<std::size_t> index = PathIndex(request.Path());
    if (index && *index < records.size() && !records[*index].empty()) return Hostile(records[*index]);
    platform::HttpResponse response = honest(request);
    if (seen && index && !seen->contains(*index)) (*seen)[*index] = std::string(1, '\0') + response.body;
    return response;
  };

  support::TestPlayer& ann = world.Player("Ann");
  WaitForMenu(world);
  Leaderboards::lb_Main::GetBoard("FirstCourse", 0, {});
  Leaderboards::lb_Main::GetUserScore("FirstCourse", {});
  Leaderboards::lb_Main::GetAllBoardsValue({});
  Leaderboards::lb_Main::SendScore("FirstCourse", 16630, 0);
  MapsSystem::MapsManager::TryGetMapWorldRecord("FirstCourse", {});
  world.Wait(1);
  world.Restart(ann);
  WaitForMenu(world);
}

void Answer(std::string_view input) { Play(input); }

std::vector<std::string> Seeds() {
  std::map<std::size_t, std::string> seen;
  Play("", &seen);
  std::vector<std::string> honest(kPaths.size());
  for (const auto& [index, reply] : seen) honest[index] = reply;
  std::vector<std::string> seeds = {JoinRecords(honest)};
  // Each reply alone, with the others left to the server.
  for (std::size_t i = 0; i < honest.size(); ++i) {
    std::vector<std::string> one(i + 1);
    one[i] = honest[i];
    seeds.push_back(JoinRecords(one));
  }
  return seeds;
}

}  // namespace fuzz::replies

VELTO_FUZZ_TARGET(replies, fuzz::replies::Answer, fuzz::replies::Seeds)

/*
 * Fills a leaderboard with numbered runners whose times rise evenly by the given step, and stops
 * the script at the first request the server refuses.
 */
#include <fmt/core.h>

#include <cmath>

#include "platform/base/format.h"
#include "script_error.h"
#include "stage.h"
#include "support/api_calls.h"

namespace play {

// Each runner is a device of its own that uploads a save under its name and then its time, as a game does.
void Stage::BoardTimes(const Command& command) {
  const std::optional<int> count = platform::ParseInt(command.words[0]);
  if (!count || *count < 1) throw ScriptError(command.line, "\"" + command.words[0] + "\" is no count");
  const std::string& board = command.words[1];
  const double first = Number(command, 2), step = Number(command, 3);
  for (int runner = 1; runner <= *count; ++runner) {
    const std::string name = fmt::format("Runner {}", runner);
    const std::string device = fmt::format("board-runner-{}", runner);
    // Seconds become whole milliseconds, rounded to the nearest: with first 60.5 and step 1.25,
    // runner 3 gets 63 s, or 63000.
    const auto milliseconds = static_cast<std::int64_t>(std::llround((first + step * (runner - 1)) * 1000));
    // Doubled braces are how fmt writes a single literal one.
    const std::string score = fmt::format(R"({{"board": "{}", "newValue": {}}})", board, milliseconds);
    // The list keeps the order of the requests, so the save that carries the name arrives before
    // the time.
    for (const platform::HttpRequest& request :
         {support::ApiCall("SendUserInfo", device, {{"Name", name}, {"data", support::MarkedSave(name)}}),
          support::ApiCall("SetLeaderboardValue", device, {{"data", score}})}) {
      const platform::HttpResponse response = world_.Server().Send(request);
      if (!response.Ok())
        throw ScriptError(command.line, "the server refused " + name + "'s time: " + response.ErrorText());
    }
  }
  world_.Step();
}

}  // namespace play

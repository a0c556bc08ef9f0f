/*
 * Routes a request type to its handler and holds what the handlers share: configuration,
 * new-player budgets and the database with its players and boards. Answer looks the type up in a
 * table, wraps the HTTP request in a checked ApiRequest and calls the handler found. Handlers that
 * touch the database lock storage_ themselves, while the two here that only read the configuration
 * take no lock.
 */
#include "server/backend/backend.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

#include "platform/base/text.h"
#include "server/request_error.h"

namespace server {

// players_ and boards_ are built from database_, and boards_ also from configuration_. Members are
// initialized in the order of their declaration, so the header must keep those two first.
Backend::Backend(const std::string& configFolder, const std::string& dataFolder, const platform::Clock& clock,
                 const StorageShares& shares)
    : clock_(clock),
      configuration_(configFolder, dataFolder),
      newPlayers_(shares.newPlayersPerHour, shares.newPlayerBurst, clock),
      database_(dataFolder + "/backend.sqlite"),
      players_(database_),
      boards_(database_, players_, configuration_.BoardRulesByKey()) {
  // sodium_init returns 1 when the library is already running, so only a negative result is a
  // failure and a second Backend can start.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string Backend::Answer(std::string_view type, const platform::HttpRequest& request,
                            const std::string& address) {
  static constexpr std::pair<std::string_view, std::string (Backend::*)(const ApiRequest&)> kPosts[] = {
      {"GetSettings", &Backend::GetSettings},
      {"GetUserInfo", &Backend::GetUserInfo},
      {"SendUserInfo", &Backend::SendUserInfo},
      {"Session", &Backend::Session},
      {"GetLeaderboard", &Backend::GetLeaderboard},
      {"GetLeaderboardUser", &Backend::GetLeaderboardUser},
      {"SetLeaderboardValue", &Backend::SetLeaderboardValue},
      {"GetAllLeaderboardsUser", &Backend::GetAllLeaderboardsUser},
      {"GetScriptables", &Backend::GetScriptables},
      {"SendPushToken", &Backend::SendPushToken},
  };

  // The time is answered before the table, so it works with other methods than POST, needs no form
  // body and carries no byte order mark.
  if (type == "GetTime") return clock_.Now().ToString();
  for (const auto& [name, answer] : kPosts) {
    if (name != type) continue;
    // Checked before the body is parsed: "GetSettings" sent with GET fails as a wrong method, not
    // as a malformed body.
    if (request.method != platform::HttpMethod::Post)
      throw RequestError(RequestError::kWrongMethod, "use POST");
    return std::string(platform::kByteOrderMark) + (this->*answer)(ApiRequest(request, address));
  }
  throw RequestError(RequestError::kNotFound, "no such request type");
}

PlayerId Backend::FindOrAddPlayer(const ApiRequest& request, const std::string& identity) {
  // A known player returns here and costs the address nothing; only a new one spends from its
  // budget.
  if (const auto known = players_.Find(identity)) return *known;
  if (!newPlayers_.Spend(request.Address()))
    throw RequestError(RequestError::kTooMany, "too many new players from your address; try again later");
  return players_.FindOrAdd(identity);
}

std::string Backend::GetSettings(const ApiRequest&) {
  return platform::Json(platform::Json::Object{{"GlobalArray", configuration_.RemoteSettings()}}).Dump();
}

// The request's date is not used: a file's date says too little about when its content arrived.
std::string Backend::GetScriptables(const ApiRequest& request) {
  const bool all = request.Text("data_key") == "all";
  // For "all" the list stays empty and is not consulted. Otherwise "data_key" must itself be a
  // text holding a JSON object, and a missing "targetIds" fails the check below.
  const platform::Json targets = all ? platform::Json::Array{} : request.Record("data_key")["targetIds"];
  Require(targets.IsArray(), "\"targetIds\" must be a list");

  std::string lines;
  // An override gives one line of name, ":~" and JSON, such as cars:~{"speed":5}. A requested name
  // without an override adds no line and is no error.
  for (const auto& [name, catalogue] : configuration_.CatalogueOverrides()) {
    if (!all && std::ranges::count(targets.Items(), platform::Json(name)) == 0) continue;
    // A '~' would end the line's payload. In JSON it can only stand in a string, where the escape means the
    // same.
    lines += name + ":~" + platform::Replace(catalogue.Dump(), "~", "\\u007e") + "\n";
  }
  return lines;
}

}  // namespace server

/*
 * Answers the leaderboard requests: a page of a board, the player's own entry on one board or on
 * all of theirs, and the submission of a value. The handlers read and check the request first and
 * then lock storage_ for the lookups. Reading never adds a player; only SetLeaderboardValue does,
 * through FindOrAddPlayer.
 */
#include <climits>
#include <cmath>

#include "server/backend/backend.h"
#include "server/request_error.h"

namespace server {
namespace {

using platform::Json;

/// Values travel as doubles, which hold whole numbers exactly up to here.
constexpr double kMaxValue = 0x1p53;

// The result refers into data, which must stay alive as long as the key is used.
const std::string& BoardKey(const Json& data) {
  Require(data["board"].IsString(), "\"board\" must be a text");
  return data["board"].String();
}

// Without an entry the reply keeps the same fields, filled from a default BoardEntry, and only
// "status" tells that nothing was found.
Json EntryJson(const std::optional<BoardEntry>& entry) {
  const BoardEntry& shown = entry.value_or(BoardEntry());
  return Json::Object{{"status", entry.has_value()},
                      {"name", shown.name},
                      {"position", shown.position},
                      {"value", shown.value}};
}

}  // namespace

// The caller must hold storage_. An unknown player and an unknown board both give no entry.
std::optional<BoardEntry> Backend::OwnEntry(const std::string& board, const std::string& identity) {
  const auto player = players_.Find(identity);
  return player && boards_.Rules(board) ? boards_.Entry(board, *player) : std::nullopt;
}

std::string Backend::GetLeaderboard(const ApiRequest& request) {
  const std::string identity = request.Identity();
  const Json data = request.Record("data");
  const std::string& board = BoardKey(data);
  const std::int64_t page = data["page"].Integer();
  // The upper bound keeps the later cast to int from changing the number.
  Require(page >= 1 && page <= INT_MAX, "\"page\" must be a whole number from 1");

  // The page and the player's own position are read under one lock, so they show the same state.
  // The reply is built from copies after the unlock, which keeps other requests from waiting for
  // it.
  std::unique_lock lock(storage_);
  // An unknown board is no error when reading: the reply has a false status, no users and position
  // 0.
  const bool known = boards_.Rules(board) != nullptr;
  const auto entries = known ? boards_.Page(board, static_cast<int>(page)) : std::vector<BoardEntry>();
  const auto own = OwnEntry(board, identity);
  lock.unlock();

  Json reply = Json::Object{{"status", known}, {"localUserPos", own ? own->position : 0}};
  Json::Array& users = reply.Set("users", {}).EditItems();
  for (const BoardEntry& entry : entries) users.push_back(EntryJson(entry));
  return reply.Dump();
}

std::string Backend::GetLeaderboardUser(const ApiRequest& request) {
  const std::string identity = request.Identity();
  const Json data = request.Record("data");
  const std::scoped_lock lock(storage_);
  return EntryJson(OwnEntry(BoardKey(data), identity)).Dump();
}

std::string Backend::GetAllLeaderboardsUser(const ApiRequest& request) {
  const std::string identity = request.Identity();
  const std::scoped_lock lock(storage_);
  const auto player = players_.Find(identity);

  Json reply =
      Json::Object{{"status", player.has_value()}, {"name", player ? players_.Name(*player) : "none"}};
  // Added before the early return, so an unknown player also gets a "boards" list, an empty one.
  Json::Array& boards = reply.Set("boards", {}).EditItems();
  if (!player) return reply.Dump();
  for (const std::string& board : boards_.BoardsOf(*player)) {
    boards.push_back(Json::Object{{"board_key", board}, {"data", EntryJson(boards_.Entry(board, *player))}});
  }
  return reply.Dump();
}

std::string Backend::SetLeaderboardValue(const ApiRequest& request) {
  const std::string identity = request.Identity();
  const Json data = request.Record("data");
  const std::string& board = BoardKey(data);
  const double value = data["newValue"].Number();
  // 2.5 fails the trunc comparison, and infinity fails the bound. What passes is at most
  // 9007199254740992 in size, so the cast to a 64-bit integer below is exact.
  Require(data["newValue"].IsNumber() && value == std::trunc(value) && std::abs(value) <= kMaxValue,
          "\"newValue\" must be a whole number");

  const std::scoped_lock lock(storage_);
  const BoardRules* rules = boards_.Rules(board);
  if (!rules) throw RequestError(RequestError::kNotFound, "no such board");
  // On a board of times 0 and -5 are refused; other boards take them. This comes before
  // FindOrAddPlayer, so a refused value neither adds a player nor spends the address's share.
  Require(value > 0 || !rules->holdsTimes, "a time must be above 0");
  boards_.Submit(board, FindOrAddPlayer(request, identity), static_cast<std::int64_t>(value));
  return "ok";
}

}  // namespace server

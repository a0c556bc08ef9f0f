#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/clock.h"
#include "platform/http/http_message.h"
#include "server/address_budgets.h"
#include "server/backend/api_request.h"
#include "server/backend/boards.h"
#include "server/backend/configuration.h"
#include "server/backend/database.h"
#include "server/backend/players.h"

namespace server {

/// Answers the game's request types (docs/BACKEND.md). Safe to call from several threads.
class Backend {
 public:
  Backend(const std::string& configFolder, const std::string& dataFolder, const platform::Clock& clock,
          const StorageShares& shares = {});

  /// The body of the reply. Throws `RequestError` for a bad request, and anything else for its own failures.
  std::string Answer(std::string_view type, const platform::HttpRequest& request,
                     const std::string& address = {});

 private:
  std::string GetSettings(const ApiRequest& request);
  std::string GetScriptables(const ApiRequest& request);

  std::string GetUserInfo(const ApiRequest& request);
  std::string SendUserInfo(const ApiRequest& request);
  std::string Session(const ApiRequest& request);
  std::string SendPushToken(const ApiRequest& request);

  std::string GetLeaderboard(const ApiRequest& request);
  std::string GetLeaderboardUser(const ApiRequest& request);
  std::string GetAllLeaderboardsUser(const ApiRequest& request);
  std::string SetLeaderboardValue(const ApiRequest& request);
  std::optional<BoardEntry> OwnEntry(const std::string& board, const std::string& identity);
  /// Holds `storage_`. Refuses a new player beyond the address's share, so that nobody can fill the disk.
  PlayerId FindOrAddPlayer(const ApiRequest& request, const std::string& identity);

  const platform::Clock& clock_;
  const Configuration configuration_;
  AddressBudgets newPlayers_;

  std::mutex storage_;  ///< Guards what follows.
  Database database_;
  Players players_;
  Boards boards_;
};

}  // namespace server

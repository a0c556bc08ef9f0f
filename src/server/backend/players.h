#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/backend/database.h"

namespace server {

using PlayerId = std::int64_t;

/// Who is known to the backend, and what it keeps for each. `identity` is a hash: see `ApiRequest`.
class Players {
 public:
  explicit Players(Database& database) : database_(database) {}

  std::optional<PlayerId> Find(const std::string& identity);
  PlayerId FindOrAdd(const std::string& identity);

  /// Kept in memory once read, as board pages show many names.
  const std::string& Name(PlayerId player);
  /// For whoever has read a name along with other data.
  void RememberName(PlayerId player, std::string name) { names_.try_emplace(player, std::move(name)); }
  std::optional<std::string> Save(PlayerId player);

  void StoreSave(PlayerId player, const std::string& name, const std::string& document);
  void StorePushToken(PlayerId player, const std::string& token);
  void CountSession(PlayerId player);

 private:
  Database& database_;
  std::unordered_map<PlayerId, std::string> names_;
};

}  // namespace server

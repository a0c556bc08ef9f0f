#pragma once

#include <map>
#include <string>

#include "platform/base/json.h"
#include "server/backend/boards.h"

namespace server {

/// What the backend reads from files: the game's own assets, and the operator's overrides in the data
/// folder. Overrides are read on every request, so an edit needs no restart. A damaged file throws.
class Configuration {
 public:
  Configuration(const std::string& configFolder, std::string dataFolder);

  const std::map<std::string, BoardRules>& BoardRulesByKey() const { return boards_; }

  /// Key to text: the shipped defaults with settings.json on top, where null removes a key.
  platform::Json RemoteSettings() const;

  /// The content of each catalogues/NAME.json, by name.
  std::map<std::string, platform::Json> CatalogueOverrides() const;

 private:
  std::string dataFolder_;
  std::map<std::string, BoardRules> boards_;
  platform::Json defaultSettings_ = platform::Json::Object{};
};

}  // namespace server

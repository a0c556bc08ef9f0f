/*
 * Reads settings from a local JSON file and reports the result through the same events as a web
 * fetch, with 404 or 200 as status. A failed read leaves the earlier values in place.
 */
#include "platform/services/remote_config.h"

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/scene/app.h"

namespace platform {

void LocalRemoteConfig::ForceUpdate() {
  const std::string& folder = App::Current().Options().dataFolder;
  const std::optional<Json> fetched =
      folder.empty() ? std::nullopt : Json::Parse(ReadFile(folder + "/remote_config.json").value_or(""));
  if (!fetched || !fetched->IsObject()) {
    Completed.Invoke(false, false, 404);
    return;
  }

  std::map<std::string, std::string> values;
  for (const auto& [key, value] : fetched->Members())
    values[key] = value.IsString() ? value.String() : value.Dump();
  const bool changed = values != values_;
  // Replaced before the events, so that a handler calling Find gets the new values.
  values_ = std::move(values);
  if (changed) Updated.Invoke();
  Completed.Invoke(true, changed, 200);
}

std::optional<std::string> LocalRemoteConfig::Find(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace platform

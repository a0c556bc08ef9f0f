#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/scene/event.h"

namespace platform {

/// A configuration service outside our own backend: the app's `Service<RemoteConfig>()`.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  virtual void ForceUpdate() = 0;
  virtual std::optional<std::string> Find(const std::string& key) const = 0;

  Event<> Updated;  ///< The values have changed.
  /// A fetch has ended: whether it brought values, whether they had changed, and its HTTP status.
  Event<bool, bool, int> Completed;
};

/// Takes its values from the JSON object in `remote_config.json` in the data folder.
class LocalRemoteConfig : public RemoteConfig {
 public:
  void ForceUpdate() override;
  std::optional<std::string> Find(const std::string& key) const override;

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace platform

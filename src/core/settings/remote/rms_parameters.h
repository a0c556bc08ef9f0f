#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace RemoteSettingsStr {

/// The asset "RemoteSettings/ParametersAsset". The server takes its own defaults from it too.
struct rms_Parameters {
  enum class Storages { LocalStorage, ZaltStorage, SelfStorage };

  struct ParametersClass {
    static void Describe(platform::Type<ParametersClass>& type);
    std::string Key;
    std::string Value;
  };

  static void Describe(platform::Type<rms_Parameters>& type);

  Storages Storage = Storages::ZaltStorage;  ///< `LocalStorage` means the defaults alone.
  float DataUpdateTimer = 30;
  std::vector<ParametersClass> Parameters;  ///< What holds until the first reply.
};

}  // namespace RemoteSettingsStr

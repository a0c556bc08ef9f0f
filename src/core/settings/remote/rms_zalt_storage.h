/*
 * Declares a storage without fields of its own: each lookup goes to the platform's service, so no
 * copy has to be refreshed after an update.
 */
#pragma once

#include "core/settings/remote/rms_storage.h"

namespace RemoteSettingsStr::Storages {

/// Remote settings from the platform's configuration service.
class rms_ZaltStorage : public rms_Storage {
 public:
  void Init(bool connectionReached) override;
  void RequestData() override;

  bool Exist(const std::string& key) const override;
  int GetInt(const std::string& key) override;
  bool GetBool(const std::string& key) override;
  float GetFloat(const std::string& key) override;
  std::string GetString(const std::string& key) override;
};

}  // namespace RemoteSettingsStr::Storages

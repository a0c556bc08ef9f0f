#pragma once

#include <string>

namespace RemoteSettingsStr {

/// Fetches and holds the remote settings for `rms_Main`, and reports each load to it.
class rms_Storage {
 public:
  virtual ~rms_Storage() = default;

  virtual void Init(bool connectionReached) = 0;
  virtual void RequestData() = 0;

  virtual bool Exist(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key) = 0;
  virtual bool GetBool(const std::string& key) = 0;
  virtual float GetFloat(const std::string& key) = 0;
  virtual std::string GetString(const std::string& key) = 0;
};

}  // namespace RemoteSettingsStr

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/event.h"

namespace RemoteSettingsStr {

struct rms_Parameters;
class rms_Storage;

/// The settings with which operators tune the running game. A missing key reads as 0, false or the empty
/// text and costs a log line, so ask `Exist` first. Read each key with one getter only.
class rms_Main {
 public:
  struct LoadCompleteEventArgs {
    bool wasUpdatedFromServer = false;
  };

  static void Init(bool connectionReached);
  static void RequestData();

  static bool Exist(std::string_view key);
  static int GetInt(std::string_view key);
  static bool GetBool(std::string_view key);
  static float GetFloat(std::string_view key);
  static std::string GetString(std::string_view key);

  /// Called by the storage after each load, also a failed one.
  static void LoadHandler(bool status);
  static bool Loaded();

  static rms_Main& Instance();
  static const rms_Parameters& ParametersAsset();
  static rms_Storage& GetStorage();

  platform::Event<LoadCompleteEventArgs> LoadComplete;
  float UpdateTimer = 900;  ///< Seconds until the settings are requested again.

 private:
  std::shared_ptr<rms_Storage> storage_;
  bool loaded_ = false;
};

}  // namespace RemoteSettingsStr

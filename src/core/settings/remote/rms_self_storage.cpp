/*
 * Holds the settings as variants that start out as text and are parsed when first read. The
 * defaults of the asset go in first. A readable reply then replaces the whole map, so a default
 * whose key the reply lacks is gone afterwards. Each response ends in `rms_Main::LoadHandler`,
 * unless it equals the last reply that was accepted.
 */
#include "core/settings/remote/rms_self_storage.h"

#include "core/log/debugger.h"
#include "core/net/http/hnet_main.h"
#include "core/settings/remote/rms_main.h"
#include "core/settings/remote/rms_parameters.h"
#include "platform/base/format.h"
#include "platform/scene/types/type.h"

namespace RemoteSettingsStr::Storages {
namespace {

using platform::LogLevel;

struct RemoteData {
  static void Describe(platform::Type<RemoteData>& type) {
    type.Field("GlobalArray", &RemoteData::GlobalArray);
  }

  // `TakeReply` refuses a reply that leaves this unset, while an empty map is accepted and clears
  // every setting.
  std::optional<std::map<std::string, std::string>> GlobalArray;
};

}  // namespace

template <class T>
struct rms_SelfStorage::Getter {
  const char* name;
  std::optional<T> (*parse)(std::string_view text);
  LogLevel whenMissing;
  LogLevel whenUnreadable;

  void Complain(LogLevel level, const std::string& key, const char* problem) const {
    platform::WriteLog(level, std::string("<rms_Main> [") + name + "] Key " + key + problem);
  }
};

void rms_SelfStorage::Init(bool connectionReached) {
  TakeDefaults();
  // Without a connection a null reply takes the same path, so `LoadHandler` still runs and the
  // defaults stay in force.
  connectionReached ? RequestData() : ResponseData(std::nullopt);
}

void rms_SelfStorage::TakeDefaults() {
  for (const auto& [key, value] : rms_Main::ParametersAsset().Parameters) storage_[key] = value;
}

void rms_SelfStorage::RequestData() {
  HttpNetworking::hnet_Main::Send(HttpNetworking::RequestTypes::GetSettings,
                                  [this](const std::optional<std::string>& reply) { ResponseData(reply); });
}

void rms_SelfStorage::ResponseData(const std::optional<std::string>& reply) {
  platform::LogDebug("<rms_SelfStorage> [ResponseData] Data: " + reply.value_or(""));
  if (!reply) {
    CustomDebugger::Debugger::Error("<rms_SelfStorage> [ResponseData] Response is null");
  } else if (reply == lastLoadedString_) {
    // The map keeps its values, parsed ones included, and `LoadHandler` isn't called.
    return;
  } else if (!TakeReply(*reply)) {
    CustomDebugger::Debugger::Error("<rms_SelfStorage> [ResponseData] Response cannot be read");
  } else if (Exist("settings_TargetFrameRate")) {
    platform::App::Current().SetTargetFrameRate(GetInt("settings_TargetFrameRate"));
  }
  rms_Main::LoadHandler(true);
}

bool rms_SelfStorage::TakeReply(const std::string& reply) {
  const auto data = platform::FromJson<RemoteData>(HttpNetworking::ReplyJson(reply));
  if (!data || !data->GlobalArray) return false;
  // Remembered only once the reply has been read, so an unreadable one leaves the old settings
  // alone and is tried again when it comes back.
  lastLoadedString_ = reply;
  storage_ = {data->GlobalArray->begin(), data->GlobalArray->end()};
  return true;
}

// A text "30" read through `GetInt` is replaced by the int 30. `GetFloat` then finds neither a
// text nor a float under that key and returns 0 without a log line.
template <class T>
T rms_SelfStorage::Get(const std::string& key, const Getter<T>& getter) {
  const auto entry = storage_.find(key);
  if (entry == storage_.end()) {
    getter.Complain(getter.whenMissing, key, " doesn't exist.");
    return {};
  }
  if (const std::string* text = std::get_if<std::string>(&entry->second)) {
    if (const std::optional<T> parsed = getter.parse(*text)) {
      entry->second = *parsed;
    } else {
      // The entry stays a text, so the next read tries and logs again.
      getter.Complain(getter.whenUnreadable, key, " parsing failed.");
    }
  }
  const T* value = std::get_if<T>(&entry->second);
  return value ? *value : T{};
}

int rms_SelfStorage::GetInt(const std::string& key) {
  return Get<int>(key, {"GetInt", platform::ParseInt, LogLevel::Error, LogLevel::Warning});
}

bool rms_SelfStorage::GetBool(const std::string& key) {
  return Get<bool>(key, {"GetBool", platform::ParseBool, LogLevel::Error, LogLevel::Warning});
}

float rms_SelfStorage::GetFloat(const std::string& key) {
  return Get<float>(key, {"GetFloat", platform::ParseFloat, LogLevel::Warning, LogLevel::Error});
}

std::string rms_SelfStorage::GetString(const std::string& key) {
  // Checked first because `storage_[key]` below would add a missing key.
  if (!Exist(key)) {
    platform::LogWarning("<rms_Main> [GetString] Key " + key + " doesn't exist.");
  } else if (const std::string* text = std::get_if<std::string>(&storage_[key])) {
    return *text;
  } else {
    platform::LogError("<rms_Main> [GetString] Value of Key " + key + " is not string.");
  }
  return {};
}

void rms_LocalStorage::Init(bool /*connectionReached*/) {
  TakeDefaults();
  rms_Main::LoadHandler(false);
}

}  // namespace RemoteSettingsStr::Storages

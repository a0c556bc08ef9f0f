/*
 * Answers every read straight from the platform's configuration service and keeps no values of its
 * own. `Init` subscribes to the service and forces the first update; `RequestData` forces later
 * ones. The completion of an update is what reports to `rms_Main::LoadHandler`.
 */
#include "core/settings/remote/rms_zalt_storage.h"

#include "core/log/debugger.h"
#include "core/settings/remote/rms_main.h"
#include "platform/base/format.h"
#include "platform/scene/app.h"
#include "platform/services/remote_config.h"

namespace RemoteSettingsStr::Storages {
namespace {

using CustomDebugger::Debugger;

platform::RemoteConfig& ConfigService() {
  auto& service = platform::Service<platform::RemoteConfig>();
  // The local service is put into the shared slot, so later calls reach the same object that
  // `Init` added its listeners to.
  if (!service) service = std::make_shared<platform::LocalRemoteConfig>();
  return *service;
}

std::string ServiceText(const std::string& getter, const std::string& key) {
  const std::optional<std::string> text = ConfigService().Find(key);
  if (!text) Debugger::Error("<rms_ZaltStorage> [" + getter + "] Key " + key + " doesn't exist.");
  return text.value_or("");
}

}  // namespace

void rms_ZaltStorage::Init(bool /*connectionReached*/) {
  ConfigService().Updated.AddListener(nullptr, [] { Debugger::Log("<rms_ZaltStorage> [Updated]"); });
  ConfigService().Completed.AddListener(nullptr, [](bool wasUpdatedFromServer, bool changed, int status) {
    Debugger::Log(platform::Format("<rms_ZaltStorage> [Completed] {0} {1} {2}",
                                   {wasUpdatedFromServer, changed, status}));
    rms_Main::LoadHandler(wasUpdatedFromServer);
  });
  // Comes after the listeners, or a completion raised within this call would be missed.
  ConfigService().ForceUpdate();
}

void rms_ZaltStorage::RequestData() {
  ConfigService().ForceUpdate();
  Debugger::Log("<rms_ZaltStorage> [RequestData]");
}

bool rms_ZaltStorage::Exist(const std::string& key) const { return ConfigService().Find(key).has_value(); }

int rms_ZaltStorage::GetInt(const std::string& key) {
  // A missing key is logged by `ServiceText`; a text that cannot be parsed gives 0 without a log
  // line.
  return platform::ParseInt(ServiceText("GetInt", key)).value_or(0);
}

bool rms_ZaltStorage::GetBool(const std::string& key) {
  return platform::ParseBool(ServiceText("GetBool", key)).value_or(false);
}

float rms_ZaltStorage::GetFloat(const std::string& key) {
  return platform::ParseFloat(ServiceText("GetFloat", key)).value_or(0);
}

std::string rms_ZaltStorage::GetString(const std::string& key) { return ServiceText("GetString", key); }

}  // namespace RemoteSettingsStr::Storages

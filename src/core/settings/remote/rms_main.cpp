/*
 * Gives the program one static entry to the remote settings and passes each call to the storage
 * that the parameters asset selects. The instance holds the storage, the loaded flag and the timer
 * that `rms_Behavior` counts down. `LoadHandler` closes a load: it marks the settings loaded, sets
 * the timer and tells those who wait on `LoadComplete`.
 */
#include "core/settings/remote/rms_main.h"

#include "core/log/debugger.h"
#include "core/settings/remote/rms_parameters.h"
#include "core/settings/remote/rms_self_storage.h"
#include "core/settings/remote/rms_zalt_storage.h"
#include "platform/scene/types/type.h"

namespace RemoteSettingsStr {
namespace {

constexpr float kUnheardLoadRepeatSeconds = 5;

std::shared_ptr<rms_Storage> MakeStorage(rms_Parameters::Storages kind) {
  if (kind == rms_Parameters::Storages::SelfStorage) return std::make_shared<Storages::rms_SelfStorage>();
  if (kind == rms_Parameters::Storages::ZaltStorage) return std::make_shared<Storages::rms_ZaltStorage>();
  // Any kind other than the two above gets the local storage, so the result is not null.
  return std::make_shared<Storages::rms_LocalStorage>();
}

}  // namespace

rms_Main& rms_Main::Instance() { return platform::Slot<rms_Main>(); }

const rms_Parameters& rms_Main::ParametersAsset() {
  return *platform::Resources::Require<rms_Parameters>("RemoteSettings/ParametersAsset");
}

rms_Storage& rms_Main::GetStorage() {
  std::shared_ptr<rms_Storage>& storage = Instance().storage_;
  // Created at first use, so a getter called before `Init` already has a storage to ask.
  if (!storage) storage = MakeStorage(ParametersAsset().Storage);
  return *storage;
}

void rms_Main::Init(bool connectionReached) {
  GetStorage().Init(connectionReached);
  Instance().UpdateTimer = ParametersAsset().DataUpdateTimer;
}

void rms_Main::RequestData() {
  // Set before the request, so that if the storage reports its load within the call, the time
  // chosen by `LoadHandler` stands.
  Instance().UpdateTimer = ParametersAsset().DataUpdateTimer;
  GetStorage().RequestData();
}

bool rms_Main::Exist(std::string_view key) { return GetStorage().Exist(std::string(key)); }
int rms_Main::GetInt(std::string_view key) { return GetStorage().GetInt(std::string(key)); }
bool rms_Main::GetBool(std::string_view key) { return GetStorage().GetBool(std::string(key)); }
float rms_Main::GetFloat(std::string_view key) { return GetStorage().GetFloat(std::string(key)); }
std::string rms_Main::GetString(std::string_view key) { return GetStorage().GetString(std::string(key)); }

bool rms_Main::Loaded() { return Instance().loaded_; }

void rms_Main::LoadHandler(bool status) {
  rms_Main& self = Instance();
  // Set whatever `status` says: loaded means that an attempt has ended, and only the listeners of
  // `LoadComplete` learn how.
  self.loaded_ = true;
  if (self.LoadComplete.Empty()) {
    // Nobody heard this result, so the timer is cut to 5 seconds instead of the asset's time. With
    // periodic requests on, a listener added meanwhile then hears the next load soon.
    self.UpdateTimer = kUnheardLoadRepeatSeconds;
    CustomDebugger::Debugger::Log("<rms_Main> [LoadHandler] Handler is null");
    return;
  }
  self.UpdateTimer = ParametersAsset().DataUpdateTimer;
  self.LoadComplete.Invoke({status});
}

}  // namespace RemoteSettingsStr

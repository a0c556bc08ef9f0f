/*
 * Fetches newer copies of the listed storages from the server, keeps them in the preferences and
 * registers them for the running app. StartLoading sends the short class names with the time of
 * the last saved update, and DataLoaded takes the reply apart by those names. A copy goes through
 * the cache first and is registered from there, so stored data serves when the server sends
 * nothing new for a name. The finishing event fires at the end of DataLoaded, with or without a
 * reply.
 */
#include "core/data/server_storage_loader.h"

#include "core/app/server_time_pinger.h"
#include "core/data/sorted_scriptable.h"
#include "core/log/debugger.h"
#include "core/net/http/hnet_main.h"
#include "platform/base/text.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace DataBaseSystem {
namespace {

constexpr std::string_view kCachePreference = "DBLoaderCash";

std::string ShortName(const std::string& className) {
  // "Data.Shop" becomes "Shop"; a name without a dot stays as it is. The short name is also the
  // key in the cache and in the reply.
  const std::size_t dot = className.rfind('.');
  return dot == std::string::npos ? className : className.substr(dot + 1);
}

struct CacheSlot {
  std::optional<ServerStorageLoader::CashedDataContainer> cache;
};

}  // namespace

VELTO_COMPONENT(ServerStorageLoader);

// Reads lines of the form "name:...~payload~" and joins the payloads of those with the wanted name
// in their order: "Shop:x~ab~" and "Shop:y~cd~" give "abcd". The result is empty when no line
// matches.
std::string DBExtensions::ParseData(std::string_view reply, std::string_view name) {
  std::string joined;
  for (const std::string& line : platform::Split(platform::WithoutByteOrderMark(reply), '\n')) {
    const std::string_view text = line;
    // Compares everything before the first colon, so "Shop" does not match a line for "ShopItems".
    // Without a colon the whole line is compared.
    if (text.substr(0, text.find(':')) != name) continue;
    const std::size_t start = text.find('~');
    if (start == std::string_view::npos) continue;
    const std::string_view payload = text.substr(start + 1);
    // Without a closing tilde the payload runs to the end of the line. A tilde inside the payload
    // would cut it short.
    joined += payload.substr(0, payload.find('~'));
  }
  return joined;
}

bool DBExtensions::TryRegisterStorageData(std::string_view json, std::string_view className) {
  std::string error;
  SortedScriptable::Pointer parsed = SortedScriptable::ParseStorage(className, json, &error);
  // Returning here leaves the storage that is already registered in place.
  if (!parsed) {
    CustomDebugger::Debugger::Error("<DBExtensions> [TryRegisterStorageData] " + std::string(className) +
                                    ": " + error);
    return false;
  }
  SortedScriptable::RegisterStorage(std::move(parsed), className, true, false);
  return true;
}

void ServerStorageLoader::CashedDataContainer::Describe(platform::Type<CashedDataContainer>& type) {
  type.Field("lastUpdate", &CashedDataContainer::lastUpdate).Field("data", &CashedDataContainer::data);
}

void ServerStorageLoader::CashedDataContainer::Save() {
  // The time has to be set before the record is written, since the next request sends it as
  // lastDataUpdate.
  lastUpdate = Helpers::ServerTimePinger::GetDateTime();
  platform::Preferences::SetRecord(kCachePreference, *this);
  platform::Preferences::Flush();
}

void ServerStorageLoader::DataUpdateSettings::Describe(platform::Type<DataUpdateSettings>& type) {
  type.Field("targetIds", &DataUpdateSettings::targetIds)
      .Field("lastDataUpdate", &DataUpdateSettings::lastDataUpdate);
}

void ServerStorageLoader::Describe(platform::Type<ServerStorageLoader>& type) {
  type.Field("storagesToLoad", &ServerStorageLoader::storagesToLoad)
      .Field("onLoadingFinsih", &ServerStorageLoader::onLoadingFinsih)
      .Method("StartLoading", &ServerStorageLoader::StartLoading);
}

ServerStorageLoader* ServerStorageLoader::Instance() { return platform::Singleton<ServerStorageLoader>(); }

ServerStorageLoader::CashedDataContainer& ServerStorageLoader::CashedData() {
  auto& cache = platform::Slot<CacheSlot>().cache;
  // The preferences are read on first use only; after that the copy in memory is the one that
  // callers change and Save writes.
  if (!cache) {
    cache = platform::Preferences::GetRecord<CashedDataContainer>(kCachePreference)
                .value_or(CashedDataContainer());
  }
  return *cache;
}

void ServerStorageLoader::OnStart() {
  Object().KeepAcrossScenes();
  StartLoading();
}

void ServerStorageLoader::StartLoading() {
  DataUpdateSettings request{.lastDataUpdate = CashedData().lastUpdate.ToString("yyyy-MM-dd HH:mm:ss")};
  for (const std::string& className : storagesToLoad) request.targetIds.push_back(ShortName(className));
  if (!Helpers::ServerTimePinger::ServerConnectionReached()) {
    // An empty reply holds no line for any name, so DataLoaded registers the cached copies and
    // saves nothing. A reply that is absent skips the registration as well.
    DataLoaded("", request);
    return;
  }
  // The reply may come after this component is gone, so the callback holds a reference it can
  // test. The request is captured by value because the local one ends with this method.
  const platform::Ref<ServerStorageLoader> self(this);
  HttpNetworking::hnet_Main::Send(
      HttpNetworking::RequestTypes::GetScriptables,
      [self, request](const HttpNetworking::Reply& reply) {
        if (self) self->DataLoaded(reply, request);
      },
      platform::ToJson(request));
}

void ServerStorageLoader::DataLoaded(const std::optional<std::string>& reply,
                                     const DataUpdateSettings& request) {
  if (reply) {
    CashedDataContainer& cache = CashedData();
    bool changed = false;
    for (const std::string& name : request.targetIds) {
      const std::string json = DBExtensions::ParseData(*reply, name);
      // A copy that cannot be read would stand in for a good one in every later run.
      std::string problem;
      // Parsing here is only a test; the text itself is what goes into the cache, and the
      // registration below parses it again.
      if (!json.empty() && SortedScriptable::ParseStorage(name, json, &problem)) {
        cache.Update(name, json);
        changed = true;
      } else if (!json.empty()) {
        CustomDebugger::Debugger::Error("<ServerStorageLoader> [DataLoaded] " + name +
                                        " is not taken: " + problem);
      }
      // Looks in the cache whether or not this reply had a new copy, so an older good one is still
      // registered.
      const auto kept = cache.data.find(name);
      if (kept != cache.data.end()) DBExtensions::TryRegisterStorageData(kept->second, name);
    }
    // One save covers all names. When nothing was taken the update time stays, and the next
    // request asks from the same point again.
    if (changed) cache.Save();
  }
  onLoadingFinsih.Invoke();
}

}  // namespace DataBaseSystem

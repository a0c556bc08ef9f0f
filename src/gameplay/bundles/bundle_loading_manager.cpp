/*
 * Resolves resource paths to objects, from the game's own resources or from bundles fetched over
 * HTTP. A path that the game lacks becomes a queued request, and ServeQueue takes the front one
 * once SynchronizeVersions has finished. It then fails the request, answers it from a bundle
 * loaded earlier in the run, or starts the Download routine, which mounts the bundle, records its
 * version and answers. All of this shares one LoaderState, where isLoading keeps a second request
 * from starting until FinishRequest clears it.
 */
#include "gameplay/bundles/bundle_loading_manager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/log/debugger.h"
#include "platform/content/bundle_cache.h"
#include "platform/http/http_transport.h"
#include "platform/scene/app.h"
#include "platform/scene/assets/resources.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/type.h"

namespace ResourcesLoader {
namespace {

using CustomDebugger::Debugger;
using LoadCluster = RequestResource::LoadCluster;

/// What the loader keeps for the whole run.
struct LoaderState {
  std::shared_ptr<BundlesList> _storage;
  SyncState syncState = SyncState::begin;
  bool isLoading = false;
  // Filled by Download and not emptied here, so a bundle is downloaded at most once a run and
  // references to its entries stay valid.
  std::map<std::string, platform::Bundle> loaded_bundles;
  // Set by SynchronizeVersions before the state becomes finished. Download and SaveLocalContainer
  // dereference it unchecked and rely on that order.
  std::optional<Container> localContainer;
  std::optional<Container> serverContainer;
  float localDownloadProggres = 0;
  // The request being served stays at the front until FinishRequest pops it, so new requests may
  // only be added at the back.
  std::deque<LoadCluster> loadClusters;
  bool stopDowloading = false;
};

LoaderState& Loader() { return platform::Slot<LoaderState>(); }

std::string Key(const LoadCluster& request) { return request.bundle_name + ":" + request.object_name; }

void SaveLocalContainer() {
  platform::Preferences::SetRecord(BundleLoadingManager::kVersionsKey, *Loader().localContainer);
  platform::Preferences::Flush();
}

/// Makes the bundle's files resources of their own, named after the bundle: "scenery/far" with the file
/// "Isle.json" gives the resource "scenery/far/Isle". A file never hides one that the game ships.
void Mount(const std::string& name, const platform::Bundle& bundle) {
  for (const platform::Bundle::Entry& entry : bundle.entries) {
    const std::string file = name + "/" + entry.name;
    if (platform::Resources::ReadBytes(file)) {
      BundleLoadingManager::Loging("MountSkipped", file, "the game already holds " + file);
      continue;
    }
    platform::Resources::Mount(file, entry.bytes);
  }
}

// Cuts at the last dot only, so "Isle.v2.json" gives "Isle.v2"; a name without a dot is kept
// whole, since substr accepts npos as its length.
std::string ResourceName(const std::string& bundleName, const platform::Bundle::Entry& entry) {
  return bundleName + "/" + entry.name.substr(0, entry.name.find_last_of('.'));
}

/// What a downloaded object may hold: components that only draw. Whatever acts, such as triggers and
/// wires, comes with the game and never from the content store.
constexpr std::array<std::string_view, 1> kDownloadableComponents = {"MeshRenderer"};

bool OnlyDraws(const platform::Template& object) {
  return std::ranges::all_of(object.ComponentNames(), [](const std::string& name) {
    return std::ranges::find(kDownloadableComponents, name) != kDownloadableComponents.end();
  });
}

// Loads the object by its resource name rather than from the entry's bytes, so the bundle must
// have been mounted first. A scenes bundle, an entry that is absent or not ".json", a file that
// fails to load and an object with other components all give an empty template.
platform::Template ObjectOf(const LoadCluster& request, const platform::Bundle& bundle) {
  if (bundle.kind == platform::Bundle::Kind::Scenes) return {};
  BundleLoadingManager::Loging("GetAssetSucceed", Key(request));
  const platform::Bundle::Entry* entry = bundle.Find(request.object_name);
  platform::Template object;
  if (entry && entry->name.ends_with(".json")) {
    // A file that cannot be loaded ends as an empty answer; otherwise the exception would leave
    // Answer and the requester would hear nothing.
    try {
      object = platform::Template::Load(ResourceName(request.bundle_name, *entry));
    } catch (const std::exception& failure) {
      BundleLoadingManager::Loging("GetAssetError", Key(request), failure.what());
      return {};
    }
  }
  if (!object) {
    BundleLoadingManager::Loging("GetAssetError", Key(request), "the bundle holds no such object");
  } else if (!OnlyDraws(object)) {
    BundleLoadingManager::Loging("GetAssetError", Key(request), "a downloaded object may only be drawn");
    return {};
  }
  return object;
}

/// The resource name of the bundle's first scene, which `Scenes::Load` takes.
std::string SceneOf(const LoadCluster& request, const platform::Bundle& bundle) {
  // The text "null", not an empty string, is what tells a requester that there is no scene.
  if (bundle.kind == platform::Bundle::Kind::Assets) return "null";
  BundleLoadingManager::Loging("GetSceneSucceed", Key(request));
  for (const platform::Bundle::Entry& entry : bundle.entries) {
    if (entry.name.ends_with(".json")) return ResourceName(request.bundle_name, entry);
  }
  BundleLoadingManager::Loging("GetSceneError", Key(request), "the bundle holds no scene");
  return "null";
}

void Answer(const LoadCluster& request, const platform::Bundle& bundle) {
  platform::Template object = ObjectOf(request, bundle);
  const std::string scene = SceneOf(request, bundle);
  if (request.object_del) request.object_del(object, scene);
}

void Fail(const LoadCluster& request) {
  if (request.object_del) request.object_del({}, "null");
}

// Pops the front request, so a caller that still needs it must hold a copy. It runs before the
// delegate is called, which lets a requester ask for the same path again from its delegate without
// being dropped as a duplicate.
void FinishRequest() {
  LoaderState& state = Loader();
  if (!state.loadClusters.empty()) state.loadClusters.pop_front();
  state.isLoading = false;
  state.localDownloadProggres = 0;
}

/// The version to fetch: the versions file's, else this device's record. None when neither has one.
std::optional<int> VersionToFetch(const std::string& bundle) {
  const LoaderState& state = Loader();
  if (state.serverContainer) {
    // A versions file that was read but does not list this bundle falls through to the local
    // record.
    if (const auto version = state.serverContainer->VersionOf(bundle)) return version;
  }
  return state.localContainer ? state.localContainer->VersionOf(bundle) : std::nullopt;
}

std::string Lower(std::string text) {
  // The character goes in as unsigned because std::tolower is undefined for negative values, which
  // a plain char can hold.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Takes the request by value so that the coroutine owns it: FinishRequest destroys the queue's
// element while the request is still needed for the answer.
platform::Routine Download(LoadCluster request) {
  LoaderState& state = Loader();
  // Clears a stop that was asked for while nothing was downloading, which would otherwise end this
  // download at once.
  state.stopDowloading = false;
  BundleLoadingManager::Loging("GetBundleBegin", Key(request));
  // Only the address is lowercased: "Scenery/Far" is fetched from "android/scenery/far" under the
  // main URL, while the cache, the mounted files and loaded_bundles keep the name as written.
  const std::string address = BundleLoadingManager::Storage().MainUrl() +
                              std::string(RequestResource::platform) + Lower(request.bundle_name);
  const std::optional<int> version = VersionToFetch(request.bundle_name);
  if (!version) {
    BundleLoadingManager::Loging("GetBundleError", Key(request), "no version of the bundle is known");
    FinishRequest();
    Fail(request);
    co_return;
  }
  request.object_version = *version;
  if (!state.loadClusters.empty()) state.loadClusters.front().object_version = *version;

  platform::BundleDownload download(platform::Service<platform::HttpTransport>().get(), address,
                                    request.bundle_name, *version);
  // Polls once a frame and yields in between, so the game keeps running and ForceStop can be
  // called during the wait.
  while (!download.Poll() && !state.stopDowloading) {
    state.localDownloadProggres = download.Progress();
    co_await platform::NextFrame();
  }
  // A stop wins even when the last poll completed the download. The flag is read into the message
  // before it is cleared.
  if (state.stopDowloading || !download.Result()) {
    const std::string error = state.stopDowloading ? "the download was stopped" : download.Error();
    BundleLoadingManager::Loging("GetBundleError", Key(request), error);
    state.stopDowloading = false;
    FinishRequest();
    Fail(request);
    co_return;
  }
  // Recorded only after the download succeeded, so a failed one leaves the earlier version in
  // place for a later run that cannot read the versions file.
  state.localContainer->SetBundleVersion(request.bundle_name, *version);
  // Mounting has to come before Answer, because ObjectOf finds the object through the mounted
  // resource names.
  Mount(request.bundle_name, *download.Result());
  const platform::Bundle& bundle =
      state.loaded_bundles.insert_or_assign(request.bundle_name, *download.Result()).first->second;
  SaveLocalContainer();
  BundleLoadingManager::Loging("GetBundleSuccess", Key(request));
  // The queue moves on first, so that a requester that fails on what it gets holds nothing up.
  FinishRequest();
  Answer(request, bundle);
}

}  // namespace

void RequestResource::Load(const std::string& path, Delegate Del) {
  // When the game holds the resource, the delegate runs before Load returns, so callers must be
  // ready for the answer at that point.
  if (platform::Template own = platform::Template::Load(path)) {
    if (Del) Del(own, "null");
    return;
  }
  Debugger::Log("[ResourcesLoader] <Load> Can't find in Resources. Need to load bundle. [" + path + "]");
  // Splits at the last slash: "scenery/far/Isle" asks bundle "scenery/far" for "Isle". Without a
  // slash the whole path serves as both names.
  const std::size_t slash = path.find_last_of('/');
  LoadCluster request{.bundle_name = slash == path.npos ? path : path.substr(0, slash),
                      .object_name = slash == path.npos ? path : path.substr(slash + 1),
                      .object_del = std::move(Del)};
  auto& queue = Loader().loadClusters;
  const bool queued = std::ranges::any_of(queue, [&](const LoadCluster& other) {
    return other.bundle_name == request.bundle_name && other.object_name == request.object_name;
  });
  if (!queued) queue.push_back(std::move(request));
}

BundlesList& BundleLoadingManager::Storage() {
  std::shared_ptr<BundlesList>& storage = Loader()._storage;
  // Loaded on first use and kept for the run, which also keeps the dictionary that BundlesList
  // builds inside itself.
  if (!storage) storage = platform::Resources::Require<BundlesList>("BundlesList");
  return *storage;
}

platform::Routine BundleLoadingManager::SynchronizeVersions() {
  LoaderState& state = Loader();
  Loging("SynchronizingVersions", "Begin");
  state.syncState = SyncState::begin;
  const Container builtIn = Storage().GenerateContainer();
  std::optional<Container> stored;
  if (platform::Preferences::Has(kVersionsKey))
    stored = platform::Preferences::GetRecord<Container>(kVersionsKey);
  if (stored) {
    for (const BundlesList::BundleInfo& bundle : builtIn.bundles) {
      // Adds only bundles that the record lacks and leaves recorded versions alone. With A at 3
      // stored, and A at 2 and B at 1 built in, the result is A at 3 and B at 1.
      if (stored->GetBundle(bundle.id).id.empty()) stored->bundles.push_back(bundle);
    }
    state.localContainer = std::move(stored);
  } else {
    state.localContainer = builtIn;
  }
  SaveLocalContainer();

  // Starts out as a failure, so a game without a transport takes the same error path as a failed
  // transfer.
  platform::HttpResponse response{.networkError = "This game was assembled without a network"};
  if (const auto transport = platform::Service<platform::HttpTransport>()) {
    const auto transfer = transport->Start({.url = Storage().VersionsUrl(), .timeLimit = 10});
    while (!transfer->Poll()) co_await platform::NextFrame();
    response = transfer->Response();
  }
  std::string problem = response.ErrorText();
  std::optional<Container> server;
  if (problem.empty()) {
    std::string_view text = response.body;
    // Drops a UTF-8 byte order mark, which is three bytes long, so that parsing starts at the
    // record itself.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    server = platform::ParseRecord<Container>(text, &problem);
    if (!server) problem = "the versions file is unreadable: " + problem;
  }
  if (server) {
    Loging("SynchronizingVersions", "Success");
    state.serverContainer = std::move(server);
    state.syncState = SyncState::success;
  } else {
    state.syncState = SyncState::error;
    Loging("SynchronizingVersions", "Error", problem);
  }
  // Success and failure both end here, since finished is the state ServeQueue waits for. After a
  // failure serverContainer stays empty and VersionToFetch uses the local record.
  state.syncState = SyncState::finished;
}

void BundleLoadingManager::ServeQueue(platform::Component& host) {
  LoaderState& state = Loader();
  if (state.syncState != SyncState::finished || state.isLoading || state.loadClusters.empty()) return;
  // Set before the request is looked at, so each way out below must reach FinishRequest, directly
  // or through Download; otherwise the queue would stand still.
  state.isLoading = true;
  const LoadCluster& request = state.loadClusters.front();
  if (!Storage().BundlesDictinoary().contains(request.bundle_name) ||
      !platform::BundleCache::IsBundleName(request.bundle_name)) {
    Loging("BundleNotInBase", Key(request));
    // Copied because `request` refers to the front of the queue, which FinishRequest removes. The
    // same holds for `served` below.
    const LoadCluster failed = request;
    FinishRequest();
    Fail(failed);
    return;
  }
  if (const auto loaded = state.loaded_bundles.find(request.bundle_name);
      loaded != state.loaded_bundles.end()) {
    const LoadCluster served = request;
    FinishRequest();
    Answer(served, loaded->second);
    return;
  }
  host.StartRoutine(Download(request));
}

void BundleLoadingManager::ForceStop() { Loader().stopDowloading = true; }
float BundleLoadingManager::CalculateLoadingProgress() { return Loader().localDownloadProggres; }
bool BundleLoadingManager::IsLoading() { return Loader().isLoading; }
bool BundleLoadingManager::IsIdle() {
  const LoaderState& state = Loader();
  return state.syncState == SyncState::finished && !state.isLoading && state.loadClusters.empty();
}
SyncState BundleLoadingManager::State() { return Loader().syncState; }
const std::optional<Container>& BundleLoadingManager::LocalContainer() { return Loader().localContainer; }

void BundleLoadingManager::Loging(std::string_view key1, std::string_view key2, std::string_view error) {
  Debugger::Log(std::string(key1) + ":" + std::string(key2));
  if (!error.empty()) Debugger::Error(error);
}

}  // namespace ResourcesLoader

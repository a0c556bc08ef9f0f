#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gameplay/bundles/bundles_list.h"
#include "platform/content/bundle.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/routine.h"

namespace ResourcesLoader {

/// Serves resource paths that the game does not hold from downloaded bundles, one bundle at a time, with
/// the version that the content store's versions file names, else the one recorded on this device.
class RequestResource {
 public:
  /// The loaded object (none when there is none) and the name of the scene the bundle holds, or "null".
  using Delegate = std::function<void(platform::Template object, const std::string& scene)>;

  struct LoadCluster {
    std::string bundle_name;
    std::string object_name;
    int object_version = 0;
    Delegate object_del;
  };

  /// Answers at once from the game's own resources, or queues the request. A request that is already
  /// queued is dropped, and never answered.
  static void Load(const std::string& path, Delegate Del);

  static constexpr std::string_view platform = "android/";
  static constexpr int platformNum = static_cast<int>(Platform::android);
};

class BundleLoadingManager {
 public:
  static BundlesList& Storage();
  /// Brings the local versions record in step with the built-in list, then reads the versions file.
  static platform::Routine SynchronizeVersions();
  /// Serves the first request of the queue, unless one is being served or the versions are not read yet.
  static void ServeQueue(platform::Component& host);

  static void ForceStop();  ///< The running download ends as a failure at its next step.
  static float CalculateLoadingProgress();
  static bool IsLoading();
  /// The versions are read and no request waits or is being served.
  static bool IsIdle();
  static SyncState State();
  /// The local versions record as this run knows it; none before the sync.
  static const std::optional<Container>& LocalContainer();

  static void Loging(std::string_view key1, std::string_view key2, std::string_view error = {});

  static constexpr std::string_view kVersionsKey = "LB_Versions";
};

}  // namespace ResourcesLoader

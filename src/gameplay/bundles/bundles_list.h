#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ResourcesLoader {

enum class Platform { android, ios, editor };
enum class SyncState { begin, success, error, finished };

/// The bundles that this build knows, with the version each was shipped against, and where the content
/// store is. A resource path that the game does not hold names one of these bundles and an object in it.
struct BundlesList {
  struct VersionInfo {
    static void Describe(platform::Type<VersionInfo>& type);

    Platform platform = Platform::android;
    int version = 0;  ///< What the cache keeps a download under.
    int size = 0;     ///< Of the download, in bytes.
  };

  struct BundleInfo {
    static void Describe(platform::Type<BundleInfo>& type);

    std::string id;  ///< The bundle's name as resource paths write it.
    std::vector<VersionInfo> versions;
  };

  /// The shape of the versions file and of the local versions record.
  struct Container {
    static void Describe(platform::Type<Container>& type);

    /// The first entry with that id; an empty one when there is none.
    BundleInfo GetBundle(const std::string& id) const;
    /// Replaces this build's version entry, keeping its platform, with size 0; nothing when `id` is absent.
    void SetBundleVersion(const std::string& id, int version);
    /// This build's version of the bundle, when the container lists one.
    std::optional<int> VersionOf(const std::string& id) const;

    std::vector<BundleInfo> bundles;
  };

  static void Describe(platform::Type<BundlesList>& type);

  const std::map<std::string, BundleInfo>& BundlesDictinoary();
  Container GenerateContainer() const;

  /// Ends with '/'. Empty in the asset: the content store of the game's own server.
  std::string MainUrl() const;
  std::string VersionsUrl() const;

  std::string mainURL;
  std::string versionsURL;
  std::string bundlesLocalDirectory;
  std::vector<BundleInfo> bundles;

 private:
  std::map<std::string, BundleInfo> _bundles_dict;
  bool dictionaryBuilt_ = false;
};

using Container = BundlesList::Container;

}  // namespace ResourcesLoader

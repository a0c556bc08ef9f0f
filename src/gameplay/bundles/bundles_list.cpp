/*
 * Describes the known bundles and works out the version and the addresses to fetch them with. A
 * version is found by its position in a bundle's list, kPlatformNum, and not by the entry's
 * platform field. The same Container type holds the built-in list, the local record and the
 * versions file, so lookups and updates work alike on all three.
 */
#include "gameplay/bundles/bundles_list.h"

#include <algorithm>

#include "platform/http/server_address.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"

namespace ResourcesLoader {

VELTO_ASSET(BundlesList);

/// The build's own position in a bundle's list of versions.
constexpr std::size_t kPlatformNum = static_cast<std::size_t>(Platform::android);

void BundlesList::VersionInfo::Describe(platform::Type<VersionInfo>& type) {
  type.Field("platform", &VersionInfo::platform)
      .Field("version", &VersionInfo::version)
      .Field("size", &VersionInfo::size);
}

void BundlesList::BundleInfo::Describe(platform::Type<BundleInfo>& type) {
  type.Field("id", &BundleInfo::id).Field("versions", &BundleInfo::versions);
}

void BundlesList::Container::Describe(platform::Type<Container>& type) {
  type.Field("bundles", &Container::bundles);
}

void BundlesList::Describe(platform::Type<BundlesList>& type) {
  type.Field("mainURL", &BundlesList::mainURL)
      .Field("versionsURL", &BundlesList::versionsURL)
      .Field("bundlesLocalDirectory", &BundlesList::bundlesLocalDirectory)
      .Field("bundles", &BundlesList::bundles);
}

BundlesList::BundleInfo BundlesList::Container::GetBundle(const std::string& id) const {
  const auto found = std::ranges::find(bundles, id, &BundleInfo::id);
  return found == bundles.end() ? BundleInfo{} : *found;
}

void BundlesList::Container::SetBundleVersion(const std::string& id, int version) {
  const auto found = std::ranges::find(bundles, id, &BundleInfo::id);
  if (found == bundles.end()) return;
  // Makes room for this build's position: the index is 0 for android, so an empty list grows to
  // one default entry, while a longer list is left as it is.
  if (found->versions.size() <= kPlatformNum) found->versions.resize(kPlatformNum + 1);
  VersionInfo& entry = found->versions[kPlatformNum];
  entry = {entry.platform, version, 0};
}

std::optional<int> BundlesList::Container::VersionOf(const std::string& id) const {
  const BundleInfo bundle = GetBundle(id);
  // An unknown id arrives here as an empty BundleInfo, so an absent bundle and one without an
  // entry at this position both give none.
  if (bundle.versions.size() <= kPlatformNum) return {};
  return bundle.versions[kPlatformNum].version;
}

const std::map<std::string, BundlesList::BundleInfo>& BundlesList::BundlesDictinoary() {
  // Built once from `bundles`; changes made to the list after the first call do not show. With a
  // duplicate id emplace keeps the first entry, as GetBundle does.
  if (!dictionaryBuilt_) {
    for (const BundleInfo& bundle : bundles) _bundles_dict.emplace(bundle.id, bundle);
    dictionaryBuilt_ = true;
  }
  return _bundles_dict;
}

BundlesList::Container BundlesList::GenerateContainer() const { return {bundles}; }

std::string BundlesList::MainUrl() const {
  // Adds the closing slash only where it is missing, so "store" and "store/" both give "store/",
  // and callers can append a name directly.
  if (!mainURL.empty()) return mainURL.ends_with('/') ? mainURL : mainURL + "/";
  return platform::Slot<platform::ServerAddress>().url + "/Tarnwick/";
}

std::string BundlesList::VersionsUrl() const {
  return versionsURL.empty() ? MainUrl() + "LB_Versions.txt" : versionsURL;
}

}  // namespace ResourcesLoader

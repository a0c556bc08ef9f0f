// Packs the bundles that the content store serves: each folder of the bundle list's sources becomes one
// bundle, and the versions file lists them with this release's versions and their sizes.
//
//   velto-bundle LIST SOURCES OUT
//
// LIST is the game's bundle list, SOURCES the folder with one folder per bundle id, OUT the content
// store's folder. A bundle "scenery/far" is packed from SOURCES/scenery/far into OUT/android/scenery/far.

#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/content/bundle.h"
#include "platform/content/bundle_cache.h"

namespace {

using platform::Json;

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

/// The versions file writes platforms as numbers; the list may name them.
Json PlatformNumber(const Json& platform) {
  constexpr std::array<std::string_view, 3> kNames = {"android", "ios", "editor"};
  if (!platform.IsString()) return platform;
  const auto found = std::ranges::find(kNames, platform.String());
  if (found == kNames.end()) throw std::runtime_error("unknown platform \"" + platform.String() + "\"");
  return static_cast<int>(found - kNames.begin());
}

platform::Bundle PackFolder(const std::string& folder) {
  platform::Bundle bundle;
  for (const std::string& file : platform::ListFiles(folder)) {
    if (file.starts_with("scenes/")) bundle.kind = platform::Bundle::Kind::Scenes;
    bundle.entries.push_back({file, platform::ReadFile(folder + "/" + file).value()});
  }
  if (bundle.entries.empty()) throw std::runtime_error(folder + " holds no files");
  return bundle;
}

/// Writes only what changed, so that the build does not see new files every time.
void Write(const std::string& path, const std::string& bytes) {
  if (platform::ReadFile(path) == bytes) return;
  std::string error;
  if (!platform::WriteFileSafely(path, bytes, &error)) throw std::runtime_error(path + ": " + error);
}

int Pack(const std::string& listPath, const std::string& sources, const std::string& out) {
  std::string error;
  const auto list = Json::Parse(platform::ReadFile(listPath).value_or(""), &error);
  if (!list) throw std::runtime_error(listPath + ": " + error);
  Json::Array versions;
  for (const Json& entry : (*list)["bundles"].Items()) {
    const std::string& id = entry["id"].String();
    if (!platform::BundleCache::IsBundleName(id))
      throw std::runtime_error("\"" + id + "\" is not a bundle name");
    const std::string bytes = PackFolder(sources + "/" + id).Pack();
    Write(out + "/android/" + Lower(id), bytes);
    Json::Array own;
    for (const Json& version : entry["versions"].Items())
      own.push_back(Json::Object{{"platform", PlatformNumber(version["platform"])},
                                 {"version", version["version"]},
                                 {"size", static_cast<std::int64_t>(bytes.size())}});
    versions.push_back(Json::Object{{"id", id}, {"versions", std::move(own)}});
  }
  Write(out + "/LB_Versions.txt", Json(Json::Object{{"bundles", std::move(versions)}}).Dump());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: velto-bundle LIST SOURCES OUT\n";
    return 2;
  }
  try {
    return Pack(argv[1], argv[2], argv[3]);
  } catch (const std::exception& failure) {
    std::cerr << "velto-bundle: " << failure.what() << "\n";
    return 1;
  }
}

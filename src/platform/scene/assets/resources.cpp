/*
 * Turns asset names into bytes and parsed documents. The constructor collects the subfolders of
 * each asset root once, and lookups go first to the files mounted in memory, then through those
 * folders in order. `Find` parses a JSON file, applies the theme and keeps the result, from which
 * `Load` in the header builds the typed objects held in the slots of `CacheEntry`.
 */
#include "platform/scene/assets/resources.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/files.h"
#include "platform/scene/app.h"
#include "platform/scene/assets/theme.h"

namespace platform {
namespace {
constexpr std::string_view kBundleSources = "bundles";
}  // namespace

Resources::Resources() {
  for (const std::string& root : App::Current().Options().assetRoots) {
    std::vector<std::string> folders;
    std::error_code ignored;
    // With an error code given, a root that cannot be opened yields an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(root, ignored)) {
      // The sources of the content bundles: the game sees them only as the bundles it downloads.
      if (entry.is_directory(ignored) && entry.path().filename() != kBundleSources)
        folders.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting makes the search order repeatable. Only the
    // folders of one root are sorted together; the roots keep the order of the options.
    std::ranges::sort(folders);
    folders_.insert(folders_.end(), folders.begin(), folders.end());
  }
}

// A mounted file wins over one on disk, and its bare name stands in for the path. Among the
// folders the first that has the file wins.
std::optional<std::string> Resources::Locate(std::string_view fileName) const {
  if (!IsSafeRelativePath(fileName)) return {};
  if (mounted_.contains(fileName)) return std::string(fileName);
  for (const std::string& folder : folders_) {
    std::string path = folder + "/" + std::string(fileName);
    if (FileExists(path)) return path;
  }
  return {};
}

std::optional<std::string> Resources::ReadBytes(std::string_view fileName) {
  const Resources& self = Slot<Resources>();
  const std::optional<std::string> path = self.Locate(fileName);
  if (!path) return {};
  const auto mounted = self.mounted_.find(fileName);
  return mounted != self.mounted_.end() ? mounted->second : ReadFile(*path);
}

std::optional<std::string> Resources::ReadBytes(std::string_view fileName, std::size_t offset,
                                                std::size_t length) {
  const Resources& self = Slot<Resources>();
  const std::optional<std::string> path = self.Locate(fileName);
  if (!path) return {};
  const auto mounted = self.mounted_.find(fileName);
  if (mounted == self.mounted_.end()) return ReadFilePart(*path, offset, length);
  // The offset is tested first so that the subtraction cannot wrap. Of 10 mounted bytes, offset 8
  // with length 2 passes and with length 3 gives none.
  if (offset > mounted->second.size() || mounted->second.size() - offset < length) return {};
  return mounted->second.substr(offset, length);
}

const Document* Resources::Find(std::string_view name) {
  Resources& self = Slot<Resources>();
  if (const auto known = self.documents_.find(name); known != self.documents_.end()) return &known->second;

  const std::string fileName = std::string(name) + ".json";
  const std::optional<std::string> path = self.Locate(fileName);
  // A miss is not remembered, so a file mounted later can still be found.
  if (!path) return nullptr;
  std::string error;
  std::optional<Json> json = Json::Parse(ReadBytes(fileName).value_or(""), &error);
  if (!json) throw ReadError(*path + ": " + error);
  Document document{*path, std::move(*json)};
  // The theme is stored as written, since applying it needs `Find` to return the theme. References
  // inside it are resolved when an entry is looked up.
  if (name != kThemeResource) ApplyTheme(document);
  // Map nodes do not move, so the pointer stays valid while other documents are added.
  return &self.documents_.emplace(name, std::move(document)).first->second;
}

std::vector<std::string> Resources::Names() {
  constexpr std::string_view kExtension = ".json";
  std::vector<std::string> names;
  // Only folders are walked, so mounted files are not among the names.
  for (const std::string& folder : Slot<Resources>().folders_) {
    for (const std::string& file : ListFiles(folder)) {
      if (file.ends_with(kExtension)) names.push_back(file.substr(0, file.size() - kExtension.size()));
    }
  }
  return names;
}

void Resources::Mount(std::string fileName, std::string bytes) {
  Slot<Resources>().mounted_[std::move(fileName)] = std::move(bytes);
}

// The first request creates a null slot, which `Load` fills. The type is part of the key, so one
// name read as two types gives two objects. The reference stays valid even if reading the asset
// adds other slots.
std::shared_ptr<void>& Resources::CacheEntry(std::string_view name, const std::type_info& type) {
  return Slot<Resources>().assets_[{std::string(name), &type}];
}

}  // namespace platform

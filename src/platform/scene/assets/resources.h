#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/scene/types/reader.h"

namespace platform {

/// A JSON asset, with the theme's values filled in.
struct Document {
  std::string file;
  Json json;
};

/// Finds assets by name. The resource "X" is the file X.json in one of the folders of an asset root.
/// Whatever loads one throws `ReadError` when it is broken.
class Resources {
 public:
  /// The resource as a `T`, loaded once and shared; null when there is none. Needs types/type.h.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view name) {
    std::shared_ptr<void>& cached = CacheEntry(name, typeid(T));
    if (const Document* document = cached ? nullptr : Find(name)) {
      const ReadSource source{.file = document->file, .asset = true};
      const auto asset = std::make_shared<T>();
      ReadValue(Reader(document->json, source), *asset);
      if constexpr (requires { asset->resourceName = name; }) asset->resourceName = name;
      cached = asset;
    }
    return std::static_pointer_cast<T>(cached);
  }

  /// The same, for a resource that has to exist.
  template <class T>
  static std::shared_ptr<T> Require(std::string_view name) {
    std::shared_ptr<T> asset = Load<T>(name);
    if (!asset) throw ReadError("there is no resource \"" + std::string(name) + "\"");
    return asset;
  }

  static const Document* Find(std::string_view name);
  /// Any file of the asset folders, by its name with the extension.
  static std::optional<std::string> ReadBytes(std::string_view fileName);
  /// Part of one: `length` bytes from `offset` on, or none when the file ends before them.
  static std::optional<std::string> ReadBytes(std::string_view fileName, std::size_t offset,
                                              std::size_t length);
  /// The names of all JSON resources in the asset roots; one that two folders have appears twice.
  static std::vector<std::string> Names();

  /// Adds a file from memory. It hides a file of the same name that has not been loaded yet.
  static void Mount(std::string fileName, std::string bytes);

  Resources();

 private:
  static std::shared_ptr<void>& CacheEntry(std::string_view name, const std::type_info& type);
  std::optional<std::string> Locate(std::string_view fileName) const;

  std::vector<std::string> folders_;
  std::map<std::string, std::string, std::less<>> mounted_;
  std::map<std::string, Document, std::less<>> documents_;
  std::map<std::pair<std::string, const std::type_info*>, std::shared_ptr<void>> assets_;
};

}  // namespace platform

#pragma once

#include <map>
#include <string_view>

namespace platform {

struct TypeInfo;

/// The types that assets can name. Filled before `main` by `VELTO_COMPONENT` and `VELTO_ASSET`.
class TypeRegistry {
 public:
  using Describer = const TypeInfo& (*)();
  using AssetLoader = void (*)(std::string_view resource);

  static bool AddComponent(std::string_view name, Describer describe);
  static bool AddAsset(std::string_view name, AssetLoader load);

  static const TypeInfo* FindComponent(std::string_view name);
  static AssetLoader FindAsset(std::string_view name);
  static const std::map<std::string_view, Describer>& Components();

  static std::size_t NextIndex();
};

}  // namespace platform

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/catalog/base_item.h"
#include "platform/render/sprite_atlas.h"

namespace Utility {

/// Where the icons of one kind are packed: atlases searched in order.
struct AtlasStorage {
  std::vector<std::string> path;
  IconType type = IconType::MarketItem;
  std::vector<std::shared_ptr<platform::SpriteAtlas>> atlas;  ///< Empty until first use.
  bool loaded = false;
};

/// The one look-up of icons by kind and name. An atlas is loaded when an icon of its kind is first asked for.
class IconsLoader {
 public:
  /// Null when no atlas is listed for the kind. Slots of atlases that are missing stay null.
  static const std::vector<std::shared_ptr<platform::SpriteAtlas>>* GetAtlas(IconType type);
  /// None, with a warning, when no atlas of the kind holds it.
  static platform::Sprite GetIcon(IconType type, const std::string& name);
};

}  // namespace Utility

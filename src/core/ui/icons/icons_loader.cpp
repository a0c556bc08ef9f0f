/*
 * Finds sprites by walking the atlases listed for a kind. GetIcon asks GetAtlas for the kind's
 * list, which loads its atlases on first use and keeps them in a per-app slot for later calls. The
 * first atlas that holds the name wins, so the order of the paths decides between equal names.
 */
#include "core/ui/icons/icons_loader.h"

#include "platform/base/log.h"
#include "platform/base/names.h"
#include "platform/scene/app.h"

namespace Utility {
namespace {

// Each kind also searches, last, the atlas that the build packs under the kind's own name.
std::vector<AtlasStorage> MakeAtlasList() {
  std::vector<std::string> market;
  for (const char* name :
       {"Boy_Hairstyles", "Boy_Outerwears_1", "Boy_Outerwears_2", "Boy_Shoes", "Boy_Trousers",
        "MarketplaceAtlas", "Girl_Dress", "Girl_Hairstyles", "Girl_Legs_1", "Girl_Legs_2", "Girl_Legs_3",
        "Girl_Shirts_1", "Girl_Shirts_2", "Girl_Shoes", "Skins"}) {
    market.push_back(std::string("MarketplaceIcons/") + name);
  }
  market.emplace_back("MarketItem");
  return {
      {market, IconType::MarketItem, {}},
      {{"MapsAtlas_1", "MapsAtlas_2", "MapsAtlas_3", "MapsAtlas_4", "MapsAtlas_5", "Map"}, IconType::Map, {}},
      {{"UIElements"}, IconType::UIElements, {}},
      {{"Ranks"}, IconType::Ranks, {}},
      {{"News"}, IconType::News, {}},
  };
}

/// Per app, since the atlases' textures belong to it.
struct AtlasList {
  std::vector<AtlasStorage> atlasList = MakeAtlasList();
};

}  // namespace

const std::vector<std::shared_ptr<platform::SpriteAtlas>>* IconsLoader::GetAtlas(IconType type) {
  for (AtlasStorage& entry : platform::Slot<AtlasList>().atlasList) {
    if (entry.type != type) continue;
    // The flag, and not an empty list, marks the loading as done, and a null slot is kept, so an
    // atlas that is missing is not tried again.
    if (!entry.loaded) {
      for (const std::string& path : entry.path) entry.atlas.push_back(platform::SpriteAtlas::Load(path));
      entry.loaded = true;
    }
    // Points into the app's slot, so the caller does not own the list.
    return &entry.atlas;
  }
  platform::LogWarning("[IconsLoader]<GetAtlas> Can't find atlas of type: " +
                       std::string(platform::EnumName(type)));
  return nullptr;
}

platform::Sprite IconsLoader::GetIcon(IconType type, const std::string& name) {
  if (const auto* atlases = GetAtlas(type)) {
    for (const auto& atlas : *atlases) {
      if (!atlas) continue;
      if (platform::Sprite sprite = atlas->Find(name)) return sprite;
    }
  }
  // Also reached when the kind has no list; GetAtlas has then logged its own warning first.
  platform::LogWarning("[IconsLoader]<GetIcon> Can't find icon of type: " +
                       std::string(platform::EnumName(type)) + ", with name: " + name);
  return {};
}

}  // namespace Utility

#pragma once

#include <string>
#include <vector>

#include "core/data/sorted_scriptable.h"
#include "platform/scene/component.h"

namespace Utility {

enum class IconGenerateType { fromPrefab, fromAtlas };
enum class IconType { MarketItem, Map, UIElements, Ranks, News };

}  // namespace Utility

/// What every entry of a list has: an id, a place in the order, texts and an icon.
class BaseItem : public ISorted {
 public:
  static void Describe(platform::Type<BaseItem>& type);

  std::string Name() const override { return id; }
  int SortingId() const override { return sortID; }

  std::string id;
  bool active = true;
  int sortID = 0;
  std::vector<std::string> belongedSection;  ///< The tabs that list it.
  std::string displayName;
  std::string description;
  Utility::IconGenerateType iconGenerateType = Utility::IconGenerateType::fromPrefab;
  Utility::IconType iconType = Utility::IconType::MarketItem;
  std::string iconName;
};

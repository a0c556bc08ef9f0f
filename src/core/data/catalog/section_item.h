#pragma once

#include "core/data/catalog/base_item.h"
#include "core/data/catalog/render_option.h"

/// The names are also the inventory's sections.
enum class SectionItemType {
  map,
  skin,
  lootbox,
  currency,
  other,
  shoes,
  hairstyle,
  outerwear,
  trousers,
  kit
};

/// An entry of the item catalogue: something that a player can own.
class SectionItem : public BaseItem {
 public:
  static void Describe(platform::Type<SectionItem>& type);

  int SortingId() const override;   ///< By type first.
  bool RequiredItemsCheck() const;  ///< It requires nothing, or one of the required items is equipped.
  SectionItem Clone() const;        ///< Never a time-limited one.
  std::string Section() const;      ///< Where the inventory keeps it: the name of its type.

  SectionItemType typeInfo = SectionItemType::map;
  int rarity = 0;  ///< An index into the catalogue's rarity colours.
  int sellCost = 0;
  std::vector<RenderOption> renderOptions;
  std::vector<std::string> requiredItems;
  std::vector<std::string> similarItems;       ///< Those that count as the same look.
  std::string displayPopUpId = "MarketPopUp";  ///< The template that shows it in the market,
  std::string rewardPopUpId = "RewardPopUp";   ///< and as a reward.
  bool TemporaryItem = false;
};

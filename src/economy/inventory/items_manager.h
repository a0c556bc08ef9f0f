#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"

namespace Customization {

/// A case's name and icon.
struct CaseInfo {
  std::string name;
  platform::Sprite icon;
};

/// Fixed tables of the weapon, glove and coin names that older catalogues numbered their items by.
class ItemsManager {
 public:
  static std::string GetWeaponTypeById(int knifeID);
  static std::vector<int> GetSectionItems(const std::string& section);
  static int GetItemID(const std::string& item_name);  ///< -1 for a name not in the table.
  static int GetGloveId(const std::string& item_name);
  static bool CheckCoin(const std::string& item_name);
  static int GeneratePointsFromName(const std::string& item_name);  ///< What a coin icon is worth.
};

}  // namespace Customization

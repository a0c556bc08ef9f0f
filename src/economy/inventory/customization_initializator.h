#pragma once

#include <string>
#include <vector>

#include "core/data/catalog/section_item.h"
#include "platform/scene/component.h"

namespace Customization {

/// Keeps the inventory sound whenever it starts and after kits and skins change: drops what the catalogue
/// no longer offers, gives back the starting items and puts a default on where nothing valid is worn.
class CustomizationInitializator : public platform::Component {
 public:
  struct ItemContainer {
    static void Describe(platform::Type<ItemContainer>& type);
    std::string id;
    int ammount = 1;
    bool selected = false;  ///< The default of its section.
  };

  static void Describe(platform::Type<CustomizationInitializator>& type);
  static CustomizationInitializator* Instance();

  /// Nothing without this component in the loaded scenes.
  static void Refresh();
  /// Whether the section of `t` wears something valid; what is worn without its required items comes off.
  static bool CheckSelected(const SectionItem& t);

  void OnStart() override;
  /// A time-limited copy that ends while the game runs comes off within a second.
  void OnUpdate() override;

  std::vector<ItemContainer> startItems;
  std::vector<SectionItemType> checkSections;

 private:
  void Check();

  float sinceSweep_ = 0;
};

}  // namespace Customization

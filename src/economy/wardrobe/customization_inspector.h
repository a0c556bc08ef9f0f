#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/catalog/section_item.h"
#include "core/ui/messages/info_pop_up.h"
#include "core/ui/widgets/item_rotater.h"
#include "economy/market/market_item_ui.h"
#include "economy/wardrobe/selected_items_controller.h"
#include "platform/ui/text.h"

namespace Customization {

/// A preview model of the inspection pop-ups: it shows one item, whatever group its items were made for.
class CustomizationIspectorModel : public SelectedItemsController {
 public:
  static void Describe(platform::Type<CustomizationIspectorModel>& type);
  static CustomizationIspectorModel* Instance();

  void UpdateUI(SectionItemType type, const std::string& id);

  /// Items that hand the player's own choices to what the model loads, before the item is shown: value
  /// stores of the worn groups put the item on the player's outfit rather than on a figure's defaults.
  std::vector<platform::Ref<CustomizableItem>> ownOutfit;
};

/// Where the previews of a pop-up stand for a number of items: side by side, centred on x = 0.
struct PositioningCase {
  static void Describe(platform::Type<PositioningCase>& type);
  void GeneratePositioning(platform::SceneObject& target, int index, int count) const;

  int ammount = 1;
  float distance = 1;
  float scale = 1;
  platform::Vec3 defaultPosition;
};

/// The pop-up "CustomizationInspector": one item, turning on a preview model.
class CustomizationInspector : public UI::Messages::InfoPopUP {
 public:
  static void Describe(platform::Type<CustomizationInspector>& type);

  void UpdateFunctionality(const platform::Args& infos) override;
  void OnUpdate() override;

  platform::Ref<Utility::ItemRotater> itemRotater;

 private:
  /// The preview on its own stage, or else the first live one.
  CustomizationIspectorModel* Model() const;
};

/// A pop-up of several items side by side, with the tile of the product that groups them.
class CustomizationInspectorMulti : public UI::Messages::InfoPopUP {
 public:
  static void Describe(platform::Type<CustomizationInspectorMulti>& type);

  /// Argument 0 is a `std::vector<SectionItem>`; argument 1, when there, the group's product or none.
  void UpdateFunctionality(const platform::Args& infos) override;
  void OnUpdate() override;

  std::vector<platform::Ref<Utility::ItemRotater>> itemRotaters;
  std::vector<platform::Ref<CustomizationIspectorModel>> inspectors;
  std::vector<PositioningCase> positioningCases;
  platform::Ref<Marketplace::MarketItemUI> groupProductInfo;
  /// Once the previews of the items stand, shown or hidden, such as for a ring to lay them out.
  platform::Event<> onItemsShown;

 protected:
  void ShowItems(std::vector<SectionItem> items);
};

/// The kits of a kit group, each on its own preview, any of which the player can put on.
class KitInspector : public CustomizationInspectorMulti {
 public:
  static void Describe(platform::Type<KitInspector>& type);

  /// Argument 0 is the kit group's catalogue item.
  void UpdateFunctionality(const platform::Args& infos) override;
  /// An index that names no kit does nothing.
  void EquipKit(int index);
  /// Names the kit at that index and shows its place alone, such as when it comes to the front of a ring.
  /// An index that names no kit does nothing.
  void ShowKit(int index);

  std::vector<SectionItem> kits;
  platform::Ref<platform::Text> kitName;
  std::vector<platform::Ref<platform::SceneObject>> kitSlots;  ///< One for each kit, in the order of `kits`.
};

}  // namespace Customization

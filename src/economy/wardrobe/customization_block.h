#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/catalog/section_item.h"
#include "core/events/typed_events.h"
#include "core/ui/lists/section_block.h"
#include "platform/render/sprite.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/image.h"

namespace Customization {

class CustomizationDropDown;

/// An action of a tile's dropdown.
struct OptionInfo {
  std::string displayName;
  platform::Sprite image;
  std::function<void()> action;
};

/// A tile of a customization list: an item with its rarity, or a blank entry.
class CustomizationBlockBase : public SectionBlock {
 public:
  static void Describe(platform::Type<CustomizationBlockBase>& type);

  /// `info` holds a `SectionItem`, or nothing for a blank tile.
  void GenerateUI(const std::any& info) override;
  void Inspect();
  void Equip();
  void ParseOption(platform::Dropdown* dropdown);
  void SellItem(const SectionItem& item);
  /// Pays for one owned unit and takes it; a unit that is not owned pays nothing.
  void ItemSold(const SectionItem& item);

  platform::Ref<platform::SceneObject> body;
  std::vector<platform::Ref<platform::Image>> rarityRenderers;
  Utility::StringZaltEvent onInitialize;
  std::vector<OptionInfo> options;
  std::optional<SectionItem> tempInfo;
};

/// The customization tile: lock, owned count, time left of a timed copy, the worn mark and the actions that
/// the item's state allows.
class CustomizationBlock : public CustomizationBlockBase {
 public:
  static void Describe(platform::Type<CustomizationBlock>& type);

  void GenerateUI(const std::any& info) override;
  /// `info` holds the worn ids, a `std::vector<std::string>`.
  void Refresh(const std::any& info) override;
  void OnUpdate() override;
  /// A choice in the dropdown runs its option.
  void OnStart() override;

  platform::Ref<platform::SceneObject> lockIcon;
  platform::Ref<platform::SceneObject> selectedIcon;
  platform::Ref<platform::SceneObject> temporaryInfoObject;
  platform::Ref<platform::Text> temporaryTimeLeftField;
  bool checkSimilarEquiped = false;
  platform::Ref<platform::SceneObject> ammountFieldObject;
  platform::Ref<platform::Text> ammountField;
  platform::Ref<CustomizationDropDown> dropdown;
  /// The tile's own control that puts the item on; shown for an owned item that is not worn.
  platform::Ref<platform::SceneObject> equipButton;

 private:
  void ShowOptions();
};

}  // namespace Customization

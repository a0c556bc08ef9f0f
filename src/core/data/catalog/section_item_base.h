#pragma once

#include "core/data/catalog/section_item.h"

/// A product, reward, drop or map: it names a catalogue item instead of repeating its data. When the
/// catalogue has no such item, it reads as an empty, inactive one.
class SectionItemBase : public ISorted {
 public:
  static void Describe(platform::Type<SectionItemBase>& type);

  const SectionItem* BaseItem() const;  ///< Active or not; null when the catalogue lacks it.

  int SortingId() const override;
  std::string Name() const override { return id; }
  virtual std::string displayName() const { return _displayName.empty() ? Item().displayName : _displayName; }
  virtual std::string description() const { return Item().description; }

  bool active() const { return Item().active; }
  SectionItemType typeInfo() const { return Item().typeInfo; }
  const std::vector<std::string>& belongedSection() const { return Item().belongedSection; }
  Utility::IconGenerateType iconGenerateType() const { return Item().iconGenerateType; }
  Utility::IconType iconType() const { return Item().iconType; }
  const std::string& iconName() const { return Item().iconName; }
  int rarity() const { return Item().rarity; }
  const std::vector<RenderOption>& renderOptions() const { return Item().renderOptions; }
  const std::string& displayPopUpId() const { return Item().displayPopUpId; }
  const std::string& rewardPopUpId() const { return Item().rewardPopUpId; }

  /// The words of the action text that grants it, or that takes it back. Empty ones stay.
  std::vector<std::string> Action(bool inversed) const;
  /// Takes what the server's copy of this entry may change in every list: its order, name and actions.
  void TakeServerCopy(const SectionItemBase& server);

  std::string id;
  std::string itemId;
  std::string _displayName;  ///< "displayName" in data. When empty, the catalogue item's is shown.
  int sortID = 0;
  std::string action;
  std::string inversedAction;

 private:
  const SectionItem& Item() const;
};

#pragma once

#include <any>
#include <optional>

#include "core/data/catalog/base_item.h"
#include "core/ui/icons/icon_generator.h"
#include "platform/ui/text.h"

/// One entry of a list screen. Specialised blocks show other records and hand their catalogue item on.
class SectionBlock : public Utility::IconGenerator {
 public:
  static void Describe(platform::Type<SectionBlock>& type);

  /// `info` holds the record that the screen's items are made of.
  virtual void GenerateUI(const std::any& info);
  virtual void Refresh(const std::any& /*info*/) {}
  virtual int SortCoef() const { return 0; }

  /// Shows a record's texts and icon.
  void ShowItem(const BaseItem& item);

  std::optional<BaseItem> SectionItemInfo;
  platform::Ref<platform::Text> headerField;
  platform::Ref<platform::Text> descriptionField;
};

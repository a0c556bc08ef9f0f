/*
 * Shows a catalogue item's texts and icon, and keeps a copy of the item in `SectionItemInfo`.
 */
#include "core/ui/lists/section_block.h"

#include "platform/scene/types/type.h"

VELTO_COMPONENT(SectionBlock);

void SectionBlock::Describe(platform::Type<SectionBlock>& type) {
  type.Base<Utility::IconGenerator>()
      .Field("headerField", &SectionBlock::headerField)
      .Field("descriptionField", &SectionBlock::descriptionField);
}

void SectionBlock::GenerateUI(const std::any& info) {
  // The pointer form of any_cast gives null unless `info` holds exactly a BaseItem, so other
  // contents, derived types included, change nothing.
  if (const auto* item = std::any_cast<BaseItem>(&info)) ShowItem(*item);
}

void SectionBlock::ShowItem(const BaseItem& item) {
  SectionItemInfo = item;
  if (headerField) headerField->text = item.displayName;
  if (descriptionField) descriptionField->text = item.description;
  UpdateIcon(item.iconGenerateType, item.iconType, item.iconName);
}

/*
 * Registers a tab's fields and passes a click on it to the SectionFilterManager found among its
 * parents.
 */
#include "core/ui/lists/section_filter_block.h"

#include "core/ui/lists/section_filter_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

VELTO_COMPONENT(SectionFilterBlock);

void SectionFilterBlock::Describe(platform::Type<SectionFilterBlock>& type) {
  type.Field("sectionID", &SectionFilterBlock::sectionID)
      .Field("content", &SectionFilterBlock::content)
      .Field("OnActive", &SectionFilterBlock::OnActive)
      .Field("OnDeActive", &SectionFilterBlock::OnDeActive)
      .Field("IfEmty", &SectionFilterBlock::IfEmty)
      .Method("Select", &SectionFilterBlock::Select);
}

void SectionFilterBlock::Select() {
  // The tab stores no link to its screen and looks it up on each click; without one above it, the
  // click does nothing.
  if (auto* screen = Object().GetInParents<SectionFilterManager>()) screen->SelectFilter(this);
}

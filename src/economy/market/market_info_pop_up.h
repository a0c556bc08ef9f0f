#pragma once

#include "core/events/bool_event_group.h"
#include "core/ui/icons/icon_generator.h"
#include "core/ui/messages/info_pop_up.h"

namespace UI::Messages {

/// The body of a market pop-up: the icon of the catalogue item that its first argument holds, or of the
/// product that its second holds, and the text of its second, when there is one.
class MarketInfoPopUP : public InfoPopUP {
 public:
  static void Describe(platform::Type<MarketInfoPopUP>& type);
  void UpdateFunctionality(const platform::Args& infos) override;

  platform::Ref<Utility::IconGenerator> itemIcon;
  platform::Ref<platform::Text> moreInfo;
  /// Whether the pop-up shows a note, as a pack offered for want of money does: it is no plain purchase.
  Helpers::BoolEventGroup ifNote;
};

}  // namespace UI::Messages

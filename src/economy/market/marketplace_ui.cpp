#include "economy/market/marketplace_ui.h"

#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace Marketplace {

VELTO_COMPONENT(MarketplaceUI);

void MarketplaceUI::Describe(platform::Type<MarketplaceUI>& type) {
  type.Base<SectionFilterManager>().Field("markAsInstance", &MarketplaceUI::markAsInstance);
}

MarketplaceUI* MarketplaceUI::Instance() {
  struct Cached {
    platform::Ref<MarketplaceUI> screen;
  };
  platform::Ref<MarketplaceUI>& screen = platform::Slot<Cached>().screen;
  if (!screen) {
    for (MarketplaceUI* candidate : platform::FindAll<MarketplaceUI>()) {
      if (!candidate->markAsInstance) continue;
      screen = candidate;
      break;
    }
  }
  return screen;
}

void MarketplaceUI::TryBuyItem(const MarketItem& info, MarketplaceDelegate onSuccess,
                               MarketplaceDelegate onFailed, const platform::Args& /*messageParameters*/) {
  MarketplaceMain::TryBuyItem(info, std::move(onSuccess), std::move(onFailed));
}

}  // namespace Marketplace

/*
 * Looks products up in the market's list and merges the server's copy into it. The lookups go
 * through Items(), and so through Storage(), and give the first match in list order or null. What
 * they return points into the stored vector, so it holds only while that vector is left unchanged.
 */
#include "economy/market/marketplace_items.h"

#include <algorithm>

#include "core/log/debugger.h"
#include "platform/base/format.h"
#include "platform/scene/types/type.h"

namespace Marketplace {

VELTO_CATALOGUE(MarketplaceItems);

void MarketplaceItems::Describe(platform::Type<MarketplaceItems>& type) {
  type.Field("marketItems", &MarketplaceItems::marketItems);
}

MarketplaceItems& MarketplaceItems::Storage() { return RequireStorage<MarketplaceItems>(true); }

const MarketItem* MarketplaceItems::GetBaseProduct(const std::string& id) {
  const auto found = std::ranges::find(Items(), id, &MarketItem::id);
  return found == Items().end() ? nullptr : &*found;
}

const MarketItem* MarketplaceItems::GetByItemId(const std::string& id) {
  const auto found = std::ranges::find(Items(), id, &MarketItem::itemId);
  return found == Items().end() ? nullptr : &*found;
}

// The replacement is the first product listed with the same itemId. If that one is itself priced
// in real money or inactive, the result is null, even if a later product would do.
const MarketItem* MarketplaceItems::SoldInstead(const MarketItem& offer) {
  if (offer.costType != CostType::real) return nullptr;
  const MarketItem* sold = GetByItemId(offer.itemId);
  return sold && sold->costType != CostType::real && sold->active() ? sold : nullptr;
}

// Top-level products are all tried before any variation, so a product wins over a variation with
// the same calculated id.
const MarketItem* MarketplaceItems::GetProduct(const std::string& id, bool recursive) {
  const auto found = std::ranges::find(Items(), id, &MarketItem::CalculatedId);
  if (found != Items().end()) return &*found;
  if (!recursive) return nullptr;
  for (const MarketItem& product : Items()) {
    const auto variation = std::ranges::find(product.itemVariations, id, &MarketItem::CalculatedId);
    if (variation != product.itemVariations.end()) return &*variation;
  }
  return nullptr;
}

// Matching is by id: a product that the server lacks keeps its shipped values, and a server
// product unknown here is ignored.
SortedScriptable::Pointer MarketplaceItems::CompareLocalAndRemoteData(const Pointer& remote) {
  const auto& server = dynamic_cast<const MarketplaceItems&>(*remote);
  for (MarketItem& local : marketItems) {
    const auto twin = std::ranges::find(server.marketItems, local.id, &MarketItem::id);
    if (twin == server.marketItems.end()) continue;
    // A price below nothing would pay whoever buys.
    if (twin->cost < 0 || platform::ParseFloat(twin->discountInfo).value_or(0) < 0) {
      CustomDebugger::Debugger::Error(
          "<MarketplaceItems> [CompareLocalAndRemoteData] The server's price of " + twin->id +
          " is below nothing; the product is left as it ships.");
      // Skipped before anything is copied, so the name and actions stay as shipped too. A discount
      // that cannot be parsed counts as 0 and passes.
      continue;
    }
    local.TakeServerCopy(*twin);
    local.cost = twin->cost;
    local.costType = twin->costType;
    local.discountInfo = twin->discountInfo;
    local.discountTime = twin->discountTime;
    local._description = twin->_description;
  }
  return shared_from_this();
}

}  // namespace Marketplace

/*
 * Runs a purchase from request to outcome and remembers when products with a cooldown were last
 * bought. TryBuyItem raises the load screen, and after a short delay BuyStep checks the product,
 * takes payment by its cost type and reports through PurchaseDone or PurchaseFailed. PurchaseDone
 * starts the cooldown and tells the listeners, which do the granting, so they must be registered
 * before a purchase succeeds. The listeners and the activation dates share one state, and the
 * dates are read from the save on first use and written back on each activation.
 */
#include "economy/market/marketplace_main.h"

#include <cmath>
#include <map>

#include "core/analytics/am_stratum.h"
#include "core/events/listener_list.h"
#include "core/events/upgraded_events_singltone.h"
#include "core/save/store/saving_storage.h"
#include "core/ui/messages/message_canvas_marker.h"
#include "economy/currency/currency_main.h"
#include "economy/inventory/customization_main.h"
#include "economy/market/market_hooks.h"
#include "economy/market/marketplace_items.h"
#include "economy/market/purchase_notices.h"
#include "platform/base/format.h"
#include "platform/base/names.h"
#include "platform/base/text.h"
#include "platform/scene/app.h"

namespace Marketplace {
namespace {

constexpr std::string_view kHeader = "Shop purchases";
constexpr std::string_view kActivationsRecord = "ProductsLastActivateDates";
constexpr float kBuyDelay = 0.1F;

struct MarketState {
  core::ListenerList<IMarketplaceCalbacks> listeners;
  // Empty until the save has been read; a map without entries means that it was read and held
  // nothing.
  std::optional<std::map<std::string, platform::DateTime>> activatedProductsData;
};

MarketState& State() { return platform::Slot<MarketState>(); }

void Note(std::string_view action, const std::string& info, const std::string& moreInfo = {}) {
  MarketplaceMain::Logging(std::string(action), info, moreInfo, std::string(kHeader));
}

std::map<std::string, platform::DateTime>& Activations() {
  auto& data = State().activatedProductsData;
  if (data) return *data;
  // Filled before the read, so that a missing or empty record is not looked up again on every
  // call.
  data.emplace();
  const std::optional<Utility::SaveContainer> record =
      Utility::SavingStorage::TryGetValue(kActivationsRecord);
  if (!record || record->info.empty()) return *data;
  // The record reads like "a#date&b#date". An entry that does not split into exactly two parts, or
  // whose date does not parse, is dropped alone and the rest still load.
  for (const std::string& entry : platform::Split(record->info, '&')) {
    const std::vector<std::string> parts = platform::Split(entry, '#');
    const std::optional<platform::DateTime> date =
        parts.size() == 2 ? platform::DateTime::Parse(parts[1]) : std::nullopt;
    if (date) (*data)[parts[0]] = *date;
  }
  return *data;
}

// The checks run before any payment, so a refused product costs nothing. Without a product, only
// the load screen is taken down.
void BuyStep(const std::optional<MarketItem>& product, const MarketplaceDelegate& onSuccess,
             const MarketplaceDelegate& onFailed) {
  if (product && !MarketplaceMain::WouldGrant(*product)) {
    TellNothingToGive(*product);
    // The notice has already told the player why, so onFailed is left out here; calling it could
    // bring up a second answer.
    MarketplaceMain::PurchaseFailed(*product, "It would give nothing.", {});
  } else if (product && !product->IsActivated()) {
    MarketplaceMain::PurchaseFailed(*product, "Its cooldown has not passed.", onFailed);
  } else if (product) {
    switch (product->costType) {
      case CostType::soft:
      case CostType::energy:
        Note("TryBuyItem", product->id);
        if (MarketplaceMain::TrySpendCurrency(*product)) {
          MarketplaceMain::PurchaseDone(*product, onSuccess);
        } else {
          MarketplaceMain::PurchaseFailed(*product, {}, onFailed);
        }
        break;
      case CostType::ad:
        // The callback keeps its own copy of the product, since it may run after this step has
        // returned. A video that was not watched to the end ends the purchase with neither
        // callback called.
        if (!platform::Slot<AdsHooks>().showRewarded([product = *product, onSuccess](bool watched) {
              if (watched) MarketplaceMain::PurchaseDone(product, onSuccess);
            })) {
          TellNoVideo();
          MarketplaceMain::PurchaseFailed(*product, "No video could be shown.", {});
        }
        break;
      case CostType::real:
        MarketplaceMain::PurchaseFailed(*product, "The game takes no real money.", onFailed);
        break;
    }
  }
  // Reached by every branch above, and pairs with EnableLoadScreen in TryBuyItem; a branch that
  // returned early would leave the load screen up.
  UI::Messages::MessageCanvasMarker::DisableLoadScreen();
}

}  // namespace

void MarketplaceMain::TryBuyItem(std::optional<MarketItem> temp, MarketplaceDelegate onSuccess,
                                 MarketplaceDelegate onFailed) {
  UI::Messages::MessageCanvasMarker::EnableLoadScreen();
  // The product and both callbacks move into the delayed action, because the caller's objects may
  // be gone when it runs.
  Helpers::UpgradedEventsSingltone::CallDelayedAction(
      kBuyDelay, [temp = std::move(temp), onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)] {
        BuyStep(temp, onSuccess, onFailed);
      });
}

void MarketplaceMain::RegisterListener(IMarketplaceCalbacks& listener) { State().listeners.Add(listener); }

// The order matters: the cooldown is recorded first, so listeners that redraw see it running, and
// the listeners grant the item before onSuccess, which may show or equip it.
void MarketplaceMain::PurchaseDone(const MarketItem& proudct, const MarketplaceDelegate& onSuccess) {
  TryActivateProduct(proudct);
  for (IMarketplaceCalbacks* listener : State().listeners.Living()) listener->PurchaseDone(proudct);
  Note("PurchaseDone", proudct.id);
  if (onSuccess) onSuccess(proudct);
  CurrencyMain::SetDirty(true);
}

void MarketplaceMain::PurchaseFailed(const MarketItem& proudct, const std::string& reason,
                                     const MarketplaceDelegate& onFailed) {
  if (onFailed) onFailed(proudct);
  Note("PurchaseFailed", proudct.id, reason);
}

bool MarketplaceMain::WouldGrant(const MarketItem& product) {
  const std::vector<std::string> parts = product.Action(false);
  const auto has = [&](std::string_view word) {
    return std::ranges::any_of(parts,
                               [&](const std::string& part) { return part.find(word) != std::string::npos; });
  };
  if (const auto currency = platform::ParseEnum<CostType>(product.itemId)) {
    const int amount = parts.size() > 1 ? platform::ParseInt(parts[1]).value_or(0) : 0;
    // Asks about room for a single unit, not the whole amount, so a pack of 100 is not refused
    // here merely because less than 100 would fit. An amount that is missing, unreadable or not
    // positive counts as grantable.
    return amount <= 0 || CurrencyMain::CheckUpdate(*currency, 1);
  }
  // Matches any action part that contains the word. Bundles pass before the ownership checks, so
  // owning some of their content does not block them.
  if (has("pack") || has("kit_group")) return true;
  // Only a copy that is still held blocks a timed product; owning the permanent item does not.
  if (GrantsTimedCopy(product)) return !Customization::CustomizationMain::ItemExist(product.itemId + "_temp");
  return !has("if_not_exist") || !Customization::CustomizationMain::ItemExist(product.itemId);
}

bool MarketplaceMain::GrantsTimedCopy(const MarketItem& product) {
  return std::ranges::any_of(product.Action(false), [](const std::string& part) {
    return part.find("ForPeriod") != std::string::npos || part.find("UntilDate") != std::string::npos;
  });
}

bool MarketplaceMain::CanBeBoughtNow(const MarketItem& product) {
  return product.active() && product.IsActivated() && product.costType != CostType::real &&
         WouldGrant(product);
}

bool MarketplaceMain::TrySpendCurrency(const MarketItem& item) {
  const int balance = CurrencyMain::GetCurrency(item.costType);
  // The full price is compared but only its whole part is taken: 99.9 is refused at a balance of
  // 99, and at 100 it takes 99. A balance equal to the price is enough.
  const float price = item.CalculatedCost();
  if (price > static_cast<float>(balance)) {
    Note("NotEnoughtMoney", item.id);
    return false;
  }
  CurrencyMain::UpdateCurrency(item.costType, CurrencyUpdateType::Add,
                               -static_cast<std::int64_t>(std::trunc(price)),
                               Utility::SavePriority::NotImportant);
  return true;
}

const MarketItem* MarketplaceMain::GenerateSuitableProduct(const MarketItem& neededItem) {
  const int need =
      static_cast<int>(std::trunc(neededItem.CalculatedCost())) - CurrencyMain::GetCurrency(CostType::soft);
  const MarketItem* pack = GenerateSuitableProduct(need, neededItem.costType);
  if (pack) {
    Note("ProseedToInapp", neededItem.id, pack->id);
  } else {
    Note("ProseedToInappFailed", neededItem.id);
  }
  return pack;
}

// Gives the first pack in list order whose amount exceeds needValue, not the closest one: for a
// need of 180 and amounts of 100, 500 and 200 it is the 500. If none exceeds it, the largest
// amount is given, the earlier pack on a tie. The result is null only when no pack of that
// currency can be bought now.
const MarketItem* MarketplaceMain::GenerateSuitableProduct(int needValue, CostType costType) {
  const std::string currency(platform::EnumName(costType));
  const MarketItem* candidate = nullptr;
  int largest = 0;
  for (const MarketItem& product : MarketplaceItems::Items()) {
    // A pack is recognised by the currency's enum name appearing anywhere in its itemId.
    if (product.itemId.find(currency) == std::string::npos || !CanBeBoughtNow(product)) continue;
    const std::vector<std::string> parts = product.Action(false);
    const int amount = parts.size() > 1 ? platform::ParseInt(parts[1]).value_or(0) : 0;
    if (amount > needValue) return &product;
    // Without the first test, a pack whose amount reads as 0 could never become the fallback.
    if (!candidate || amount > largest) {
      candidate = &product;
      largest = amount;
    }
  }
  return candidate;
}

void MarketplaceMain::Logging(const std::string& action, const std::string& info, const std::string& moreInfo,
                              const std::string& header) {
  AppQuellicStratum::am_Stratum::Event(header, action, info + " (" + moreInfo + ")");
}

Helpers::TimeSpan MarketplaceMain::ProductTimeToActivation(const MarketItem& product) {
  const std::map<std::string, platform::DateTime>& activations = Activations();
  const auto found = activations.find(product.id);
  if (found == activations.end()) return {};
  // The cooldown is in hours: with a cooldown of 2 and a purchase 30 minutes ago, 7200 - 1800
  // leaves 5400 seconds.
  return {product.activateCooldown * 3600 -
          Helpers::ServerTimePinger::GetDateTime().SecondsSince(found->second)};
}

// Products without a cooldown leave no date. The whole record is rewritten each time, so the map
// has to come from Activations(), which loads the older dates first; saving a fresh map would lose
// them.
void MarketplaceMain::TryActivateProduct(const MarketItem& product) {
  if (product.activateCooldown <= 0) return;
  std::map<std::string, platform::DateTime>& activations = Activations();
  activations[product.id] = Helpers::ServerTimePinger::GetDateTime();
  std::vector<std::string> entries;
  for (const auto& [id, date] : activations) entries.push_back(id + "#" + date.ToString());
  Utility::SavingStorage::Save({std::string(kActivationsRecord), platform::Join(entries, "&")},
                               Utility::SavePriority::NotImportant, false);
}

void MarketplaceMain::ForgetActivations() { State().activatedProductsData.reset(); }

}  // namespace Marketplace

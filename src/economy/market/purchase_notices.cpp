/*
 * Builds the pop-ups that explain why a purchase cannot start. Each notice picks its wording and
 * goes through Tell, which shows it with a single Ok button; nothing here changes the purchase or
 * the balance.
 */
#include "economy/market/purchase_notices.h"

#include "core/app/server_time_pinger.h"
#include "core/data/catalog/total_items_storage.h"
#include "core/ui/messages/message_manager.h"
#include "economy/inventory/customization_main.h"
#include "economy/market/marketplace_main.h"
#include "platform/base/names.h"

namespace Marketplace {
namespace {

void Tell(const std::string& header, const std::string& message) {
  UI::Messages::MessageManager::GenerateMessage(header, message, {{.name = "Ok", .isCloseButton = true}}, {},
                                                0, "ErrorPopUp");
}

}  // namespace

void TellNoVideo() { Tell("No video", "No video can be shown right now. Try again in a moment."); }

// Works out the reason again from the product, as WouldGrant returns only yes or no. A new ground
// for refusal there needs its own branch here, or the player reads "You have it already."
void TellNothingToGive(const MarketItem& product) {
  const std::string name = product.displayName();
  if (MarketplaceMain::GrantsTimedCopy(product)) {
    // The time is asked for the copy's id, which is the itemId with the suffix, because the
    // permanent item is a separate entry.
    const Helpers::TimeSpan left = Customization::CustomizationMain::TemporaryTimeLeft(
        product.itemId + std::string(Customization::TotalItemsStorage::kTemporarySuffix));
    return Tell("Still yours", name + " is still yours for " +
                                   Helpers::ServerTimePinger::GenerateDisplayTime(left) +
                                   ". Buy it again once it has run out.");
  }
  if (platform::ParseEnum<CostType>(product.itemId)) return Tell(name, "You have as much as you can hold.");
  Tell(name, "You have it already.");
}

void TellNoPack(CostType currency) {
  Tell(currency == CostType::energy ? "Not enough energy!" : "Not enough money!",
       "No pack can be had right now. Come back later.");
}

}  // namespace Marketplace

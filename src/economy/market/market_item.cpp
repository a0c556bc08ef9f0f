/*
 * Works out what a product costs now and whether it can be had yet. The price methods all ask
 * `DiscountActivated`, which for a timed discount depends on `TimeLeft`, and that on a start time
 * saved in the preferences under the product's id. `SetDiscountActivated` must therefore have run
 * before a timed discount lowers any price. Cooldowns are separate and come from
 * `MarketplaceMain`.
 */
#include "economy/market/market_item.h"

#include "economy/market/marketplace_main.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/type.h"

namespace Marketplace {

void MarketItem::Describe(platform::Type<MarketItem>& type) {
  type.Base<SectionItemBase>()
      .Field("description", &MarketItem::_description)
      .Field("shortDescription", &MarketItem::_shortDescription)
      .Field("buyButtonDescription", &MarketItem::buyButtonDescription)
      .Field("costType", &MarketItem::costType)
      .Field("cost", &MarketItem::cost)
      .Field("hideIfExist", &MarketItem::hideIfExist)
      .Field("discountInfo", &MarketItem::discountInfo)
      .Field("discountTime", &MarketItem::discountTime)
      .Field("activateCooldown", &MarketItem::activateCooldown)
      .Field("itemVariations", &MarketItem::itemVariations);
}

std::string MarketItem::description() const {
  return _description.empty() ? SectionItemBase::description() : _description;
}

// A discounted price that is not below the price is no discount, whatever the catalogue says.
bool MarketItem::DiscountActivated() const {
  const std::optional<float> discounted =
      discountInfo.empty() ? std::nullopt : platform::ParseFloat(discountInfo);
  // With a cost of 100, "80" is a discount and "100" is not. Endless discounts are accepted before
  // `TimeLeft` is asked, because it returns -1 for them.
  return discounted && *discounted < static_cast<float>(cost) && (discountTime <= 0 || TimeLeft() > 0);
}

void MarketItem::SetDiscountActivated(bool value) const {
  // A saved start is kept, so calling this on every redraw is harmless to the countdown. False
  // does not clear it.
  if (!value || platform::Preferences::Has(DiscountKey())) return;
  platform::Preferences::Set(DiscountKey(), platform::Json(Helpers::ServerTimePinger::GetDateTime().ToIso()));
  platform::Preferences::Flush();
}

double MarketItem::TimeLeft() const {
  if (discountTime <= 0 || !Helpers::ServerTimePinger::Instance() ||
      !Helpers::ServerTimePinger::ServerConnectionReached() || !platform::Preferences::Has(DiscountKey())) {
    return -1;
  }
  const std::optional<platform::DateTime> start =
      platform::DateTime::Parse(platform::Preferences::GetString(DiscountKey()));
  if (!start) return -1;
  // A 24 hour discount that began 21600 seconds ago has 24 - 6 = 18 hours left. After its end the
  // result is negative.
  return discountTime - Helpers::ServerTimePinger::GetDateTime().SecondsSince(*start) / 3600;
}

// The id plays no part: the price that the caller passes in is the price.
float MarketItem::GenerateCost(const std::string& /*anotherId*/, float defaultValue) const {
  return defaultValue;
}

std::string MarketItem::GenerateCostFormated(const std::string& /*anotherId*/,
                                             const std::string& defaultValue) const {
  // A video has no price to print, and the tile writes its own words for it. Other currencies show
  // the given text unchanged.
  switch (costType) {
    case CostType::ad:
      return {};
    case CostType::real:
      return std::string(kUnavailable);
    default:
      return defaultValue;
  }
}

float MarketItem::CalculatedCost() const {
  if (!DiscountActivated()) return OriginalCost();
  // `DiscountActivated` has already read this number, so the fallback of 0 does not come into
  // play.
  return GenerateCost(discountInfo, platform::ParseFloat(discountInfo).value_or(0));
}

std::string MarketItem::CalculatedCostFormated() const {
  return DiscountActivated() ? GenerateCostFormated(discountInfo, discountInfo) : OriginalCostFormated();
}

Helpers::TimeSpan MarketItem::TimeToActivation() const {
  return MarketplaceMain::ProductTimeToActivation(*this);
}

// A product without a cooldown is ready without asking `MarketplaceMain`.
bool MarketItem::IsActivated() const { return activateCooldown <= 0 || TimeToActivation().seconds <= 0; }

}  // namespace Marketplace

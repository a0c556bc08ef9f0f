#pragma once

#include <string>
#include <vector>

#include "core/app/server_time_pinger.h"
#include "core/data/catalog/section_item_base.h"
#include "economy/currency/cost_type.h"

namespace Marketplace {

/// A product of the market: the catalogue item that it grants, how (its action text), and its price, with
/// perhaps a timed discount, a cooldown between purchases and other offers of the same thing. The game
/// takes no real money: a product priced in `real` can be neither bought nor granted.
class MarketItem : public SectionItemBase {
 public:
  static constexpr std::string_view kUnavailable = "Unavailable";

  static void Describe(platform::Type<MarketItem>& type);

  std::string description() const override;
  std::string ShortDescription() const {
    return _shortDescription.empty() ? description() : _shortDescription;
  }

  /// A discount is in force: one is given, and it never ends or has time left.
  bool DiscountActivated() const;
  /// Starts the discount's time, once; true alone does something.
  void SetDiscountActivated(bool value) const;
  /// Hours of a timed discount that has started; -1 otherwise, and while the server is out of reach.
  double TimeLeft() const;

  float GenerateCost(const std::string& anotherId, float defaultValue) const;
  std::string GenerateCostFormated(const std::string& anotherId, const std::string& defaultValue) const;
  float OriginalCost() const { return GenerateCost(id, static_cast<float>(cost)); }
  std::string OriginalCostFormated() const { return GenerateCostFormated(id, std::to_string(cost)); }
  float CalculatedCost() const;
  std::string CalculatedCostFormated() const;
  const std::string& CalculatedId() const { return id; }

  Helpers::TimeSpan TimeToActivation() const;
  bool IsActivated() const;

  std::string _description;
  std::string _shortDescription;
  std::string buyButtonDescription = "Buy";
  CostType costType = CostType::soft;
  int cost = 0;
  bool hideIfExist = false;
  std::string discountInfo;     ///< The discounted price; empty, or not a number, means none.
  double discountTime = 0;      ///< Hours from its start; 0 or less: it never ends.
  double activateCooldown = 0;  ///< Hours after a purchase before the next.
  std::vector<MarketItem> itemVariations;

 private:
  std::string DiscountKey() const { return "DiscountTimer:" + id; }
};

}  // namespace Marketplace

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/market/market_item.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace platform {
class Text;
}

namespace Marketplace {

/// The discount badge of a product's tile or buy button: the old price struck through, the share saved and
/// the time left. The ad cadence starts a product's timed discount through it.
class DiscountUI : public platform::Component {
 public:
  static void Describe(platform::Type<DiscountUI>& type);

  void Generate(const std::optional<MarketItem>& info, platform::Text* defaultPriceText,
                const std::string& defaultCostFormat);
  void TryGenerate(const MarketItem& marketItem) { Generate(marketItem, nullptr, "{0}"); }
  void Activate();
  void DisableDiscount();

  void OnUpdate() override;

  void OnStart() override;

 private:
  std::optional<MarketItem> OwnProduct() const;

 public:
  /// A badge placed by itself, away from any tile, shows the discount of this market product.
  std::string product;
  std::string prefix = "-";
  std::vector<platform::Ref<platform::SceneObject>> renderers;  ///< Shown while a discount runs.
  platform::Ref<platform::Text> oldPrice;
  platform::Ref<platform::Text> percentage;
  platform::Ref<platform::Text> timer;
  platform::Ref<platform::Text> defaultPrice;
  std::optional<MarketItem> localInfo;
  bool countTimer = false;
  bool discDisabled = false;
  bool activatedLocal = false;
};

}  // namespace Marketplace

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ui/messages/message_button.h"
#include "economy/market/marketplace_ui.h"

namespace Marketplace {

/// The market screen in use. It never buys on the first tap: a product opens its buy pop-up, a purchase
/// that fails offers the pack that covers it, and one that succeeds shows the reward. Its pop-up builders
/// serve the other screens too.
class QZMarketplaceUI : public MarketplaceUI {
 public:
  static void Describe(platform::Type<QZMarketplaceUI>& type);

  void TryBuyItem(const MarketItem& info, MarketplaceDelegate onSuccess, MarketplaceDelegate onFailed,
                  const platform::Args& messageParameters) override;
  void OnFailedPurchase(const MarketItem& info) override;
  void OnSucceedPurchase(const MarketItem& info) override;

  /// One button for the product and one for each of its offers that can be taken now.
  static void GenerateMarketDisplay(const MarketItem& info, float closeDisableTime,
                                    MarketplaceDelegate onSuccess, MarketplaceDelegate onFailed,
                                    const platform::Args& messageParameters);
  static void GenerateMultiMarketDisplay(const std::vector<MarketItem>& products, float closeDisableTime,
                                         const std::optional<MarketItem>& groupItem,
                                         std::function<void()> onClose);
  /// With `checkExisting`, an owned product's button equips it instead.
  static UI::Messages::MessageButton GenerateBuyButton(const MarketItem& info, MarketplaceDelegate onSuccess,
                                                       MarketplaceDelegate onFailed, bool checkExisting);
  static platform::Sprite GenerateCostIcon(const MarketItem& info);
  static std::vector<UI::Messages::ButtonActionMessage> DicountUIEnableAction(const MarketItem& marketItem);
  /// "Take", then "Open" for a case and "Equip" for what can be worn, then `optionalButtons`.
  static void ShowRewardPopUp(const SectionItem& info, const std::string& text, const std::string& dispName,
                              const std::vector<UI::Messages::MessageButton>& optionalButtons = {});
  static void Log(const std::string& message, const MarketItem& product);
};

}  // namespace Marketplace

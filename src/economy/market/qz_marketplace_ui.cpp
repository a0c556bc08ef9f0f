/*
 * Puts pop-ups in front of the market's purchases and answers their outcome. TryBuyItem shows the
 * product with a button for it and for its variations, and the pressed button starts the purchase
 * in MarketplaceMain. The callbacks given to the button then lead to OnSucceedPurchase, which
 * shows the reward, or to OnFailedPurchase, which may offer a currency pack and afterwards return
 * to the first product. Actions run long after the pop-up was built, so they hold copies of
 * products and checked references to the screen.
 */
#include "economy/market/qz_marketplace_ui.h"

#include <cmath>

#include "core/data/catalog/total_items_storage.h"
#include "core/log/debugger.h"
#include "core/ui/icons/icons_loader.h"
#include "core/ui/messages/message_manager.h"
#include "economy/cases/case_opening.h"
#include "economy/cases/roulette_logic.h"
#include "economy/currency/currency_main.h"
#include "economy/inventory/customization_main.h"
#include "economy/market/market_hooks.h"
#include "economy/market/marketplace_items.h"
#include "economy/market/purchase_notices.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"

namespace Marketplace {
namespace {

using UI::Messages::MessageButton;
using UI::Messages::MessageManager;

constexpr char kColour[] = "<color=\"#00FA9A\">";
constexpr char kColourEnd[] = "</Color>";

// Compares text, so only an empty string and exactly "0" count as free; "0.0" would be shown as a
// price.
bool NoPrice(const std::string& price) { return price.empty() || price == "0"; }

// The coloured words, then the price when there is one.
// A free product's button says what it does, "Open", and no price of 0.
std::string Label(const std::string& words, const std::string& price) {
  // "Buy" with "250" gives the coloured Buy followed by " 250"; "Open" with "0" gives the coloured
  // Open alone.
  return kColour + words + kColourEnd + (NoPrice(price) ? "" : " " + price);
}

MessageButton Button(std::string name, std::function<void()> action) {
  MessageButton button;
  button.name = std::move(name);
  button.messageDelegate = std::move(action);
  // Set for every button made here, including those with an empty action such as "Take".
  button.isCloseButton = true;
  return button;
}

/// What the product gives: for a time-limited one, the copy that it grants, so that Equip puts on that.
SectionItem ItemOf(const MarketItem& product) {
  if (MarketplaceMain::GrantsTimedCopy(product)) {
    if (std::optional<SectionItem> copy = Customization::TotalItemsStorage::GetItem(
            product.itemId + std::string(Customization::TotalItemsStorage::kTemporarySuffix), true, true))
      return *copy;
  }
  // Also reached when the catalogue has no timed copy. A product without a base item gives an
  // empty SectionItem, so callers need no null check.
  const SectionItem* item = product.BaseItem();
  return item ? *item : SectionItem{};
}

// A video is its own price; any other free product shows no coin, which would say it costs some.
MessageButton PurchaseButton(const MarketItem& product, const std::string& words, const MarketItem& badge,
                             MarketplaceDelegate onSuccess, MarketplaceDelegate onFailed) {
  const std::string price = product.CalculatedCostFormated();
  MessageButton button = Button(Label(words, price),
                                [product, onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)] {
                                  // Goes straight to the coordinator and not to the screen's
                                  // TryBuyItem, which would open this pop-up again.
                                  MarketplaceMain::TryBuyItem(product, onSuccess, onFailed);
                                });
  if (product.costType == CostType::ad || !NoPrice(price))
    button.icon = QZMarketplaceUI::GenerateCostIcon(product);
  // The discount shown is that of `badge`, which for a variation is the main product and not the
  // variation itself.
  button.optionalActionMessages = QZMarketplaceUI::DicountUIEnableAction(badge);
  return button;
}

// The screen's own answers, for as long as it lives.
MarketplaceDelegate Succeeded() {
  // The screen is looked up when the callback is made, not when it runs. If there was none then,
  // or it has been destroyed since, the outcome goes unanswered.
  return [held = platform::Ref<MarketplaceUI>(MarketplaceUI::Instance())](const MarketItem& item) {
    if (held) held->OnSucceedPurchase(item);
  };
}

MarketplaceDelegate Failed() {
  return [held = platform::Ref<MarketplaceUI>(MarketplaceUI::Instance())](const MarketItem& item) {
    if (held) held->OnFailedPurchase(item);
  };
}

}  // namespace

VELTO_COMPONENT(QZMarketplaceUI);

void QZMarketplaceUI::Describe(platform::Type<QZMarketplaceUI>& type) { type.Base<MarketplaceUI>(); }

void QZMarketplaceUI::TryBuyItem(const MarketItem& info, MarketplaceDelegate onSuccess,
                                 MarketplaceDelegate onFailed, const platform::Args& messageParameters) {
  Log("StartBuy", info);
  GenerateMarketDisplay(info, 0, std::move(onSuccess), std::move(onFailed), messageParameters);
}

// Hears of every failed purchase that was given this callback, also one refused for its cooldown,
// so it first sorts out whether money was the problem.
void QZMarketplaceUI::OnFailedPurchase(const MarketItem& info) {
  // Only a price that the balance does not cover is helped by a pack.
  if (info.costType == CostType::real ||
      CurrencyMain::GetCurrency(info.costType) >= static_cast<int>(std::trunc(info.CalculatedCost())))
    return;
  const MarketItem* pack = MarketplaceMain::GenerateSuitableProduct(info);
  if (!pack) return TellNoPack(info.costType);
  const platform::Ref<QZMarketplaceUI> self(this);
  // Offers the pack in its own pop-up. Once it is bought, the first product's pop-up opens again
  // in place of a reward for the pack, and the player still has to confirm. That second attempt
  // has no failure callback, so running short again does not start another round of offers. `self`
  // is tested at each step because the screen may close in between.
  TryBuyItem(*pack,
             [self, info](const MarketItem&) {
               if (self)
                 self->TryBuyItem(info,
                                  [self](const MarketItem& item) {
                                    if (self) self->OnSucceedPurchase(item);
                                  },
                                  {}, {});
             },
             {}, {ItemOf(*pack), std::string("Not enough money!")});
}

void QZMarketplaceUI::OnSucceedPurchase(const MarketItem& info) {
  ShowRewardPopUp(ItemOf(info), "Purchase done!", info.displayName());
}

void QZMarketplaceUI::GenerateMarketDisplay(const MarketItem& info, float closeDisableTime,
                                            MarketplaceDelegate onSuccess, MarketplaceDelegate onFailed,
                                            const platform::Args& messageParameters) {
  // The product's own button comes first and checkExisting is false, so an owned product still
  // gets a buying button here and not "Equip".
  std::vector<MessageButton> buttons{GenerateBuyButton(info, onSuccess, onFailed, false)};
  const bool videoReady = platform::Slot<AdsHooks>().rewardedIsReady();
  for (const MarketItem& variation : info.itemVariations) {
    // A variation paid by video is left out while no video is ready, so the pop-up offers no
    // button that could only fail.
    if (variation.costType == CostType::ad && !videoReady) continue;
    buttons.push_back(PurchaseButton(variation,
                                     variation.buyButtonDescription + " " + variation.displayName(), info,
                                     onSuccess, onFailed));
  }
  platform::Args arguments;
  // A lootbox shows what it can drop, even when the caller passed messageParameters; those are
  // used for other types only, and without them the product's own item is shown.
  if (info.typeInfo() == SectionItemType::lootbox) {
    arguments.emplace_back(Roulette::RouletteLogic::GetSectionDropItemsList(info.itemId, 10));
  } else if (!messageParameters.empty()) {
    arguments = messageParameters;
  } else {
    arguments.emplace_back(ItemOf(info));
  }
  MessageManager::GenerateMessage(
      info.displayName(), info.description(), buttons, [info] { Log("CanceledVELTODisplay", info); },
      closeDisableTime, info.displayPopUpId(), arguments);
}

void QZMarketplaceUI::GenerateMultiMarketDisplay(const std::vector<MarketItem>& products,
                                                 float closeDisableTime,
                                                 const std::optional<MarketItem>& groupItem,
                                                 std::function<void()> onClose) {
  std::vector<MessageButton> buttons;
  std::vector<SectionItem> items;
  // Each button stands under its item and names it, since several look alike.
  for (const MarketItem& product : products) {
    // With checkExisting, a product whose item is owned gets "Equip" here. Buttons and items are
    // filled in step, so that the same index means the same product in both.
    MessageButton button = GenerateBuyButton(product, Succeeded(), Failed(), true);
    if (button.name) *button.name = product.displayName() + ": " + *button.name;
    buttons.push_back(std::move(button));
    items.push_back(ItemOf(product));
  }
  platform::Args arguments{items};
  // Added even without a group, as an empty value, so that the number and order of arguments stay
  // the same for the pop-up.
  arguments.emplace_back(groupItem ? platform::Value(*groupItem) : platform::Value());
  MessageManager::GenerateMessage(
      groupItem ? groupItem->displayName() : "", groupItem ? groupItem->description() : "", buttons,
      [onClose = std::move(onClose)] {
        if (onClose) onClose();
      },
      closeDisableTime, "MarketPopUpMulti", arguments);
}

MessageButton QZMarketplaceUI::GenerateBuyButton(const MarketItem& info, MarketplaceDelegate onSuccess,
                                                 MarketplaceDelegate onFailed, bool checkExisting) {
  if (checkExisting && Customization::CustomizationMain::ItemExist(info.itemId)) {
    return Button(Label("Equip", ""),
                  [item = ItemOf(info)] { Customization::CustomizationMain::EquipItem(item, true); });
  }
  if (const MarketItem* sold = MarketplaceItems::SoldInstead(info))
    return GenerateBuyButton(*sold, std::move(onSuccess), std::move(onFailed), false);
  // Uses the product's own description as the words; the price and the icon are added by
  // PurchaseButton.
  return PurchaseButton(info, info.buyButtonDescription, info, std::move(onSuccess), std::move(onFailed));
}

platform::Sprite QZMarketplaceUI::GenerateCostIcon(const MarketItem& info) {
  using Utility::IconsLoader;
  // Soft and energy icons are named after the enum value, so renaming one of those values also
  // changes which icon is looked up. Other types get an empty sprite.
  switch (info.costType) {
    case CostType::ad:
      return IconsLoader::GetIcon(Utility::IconType::MarketItem, "rewarded_video");
    case CostType::soft:
    case CostType::energy:
      return IconsLoader::GetIcon(Utility::IconType::MarketItem,
                                  std::string(platform::EnumName(info.costType)));
    default:
      return {};
  }
}

std::vector<UI::Messages::ButtonActionMessage> QZMarketplaceUI::DicountUIEnableAction(
    const MarketItem& marketItem) {
  // Passes the product along with the message name "TryGenerate", so the receiver of that message
  // depends on this exact spelling.
  return {{"TryGenerate", marketItem}};
}

// "Take" is added first and has no action, as the reward was granted before this pop-up. "Open" or
// "Equip" follows when it applies, then the caller's buttons.
void QZMarketplaceUI::ShowRewardPopUp(const SectionItem& info, const std::string& text,
                                      const std::string& dispName,
                                      const std::vector<MessageButton>& optionalButtons) {
  std::vector<MessageButton> buttons{Button("Take", {})};
  const SectionItemType type = info.typeInfo;
  // A case, a map, a currency or anything else that is not worn has nothing to equip.
  const bool worn = type != SectionItemType::other && type != SectionItemType::currency &&
                    type != SectionItemType::lootbox && type != SectionItemType::map;
  // A lootbox whose id contains "pack" gets no "Open" button.
  if (type == SectionItemType::lootbox && info.id.find("pack") == std::string::npos) {
    buttons.push_back(Button("Open", [id = info.id] { Roulette::CaseOpening::OpenCase(id); }));
  }
  // A kit can be equipped without RequiredItemsCheck; any other worn item has to pass it first.
  if (worn && (type == SectionItemType::kit || info.RequiredItemsCheck())) {
    buttons.push_back(Button("Equip", [info] { Customization::CustomizationMain::EquipItem(info, true); }));
  }
  buttons.insert(buttons.end(), optionalButtons.begin(), optionalButtons.end());
  MessageManager::GenerateMessage(text, dispName.empty() ? info.displayName : dispName, buttons, [] {}, 0,
                                  info.rewardPopUpId, {info});
}

// Only products priced in soft currency are logged under "Shop purchases"; energy and video ones
// fall under the other header.
void QZMarketplaceUI::Log(const std::string& message, const MarketItem& product) {
  MarketplaceMain::Logging(message, product.id, "",
                           product.costType == CostType::soft ? "Shop purchases" : "Inapp purchases");
}

}  // namespace Marketplace

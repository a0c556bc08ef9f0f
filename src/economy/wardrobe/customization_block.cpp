/*
 * Draws one inventory tile and carries out the actions offered on it. GenerateUI takes the item,
 * keeps a copy in tempInfo and builds the list of options; Refresh then marks whether the item is
 * worn, so it has to come after GenerateUI. The drop-down reports only an index, which ParseOption
 * looks up in the options list, so both lists must keep the same order. Actions that can outlive
 * the tile hold a reference to it and check that before use, or carry their own copy of the item.
 */
#include "economy/wardrobe/customization_block.h"

#include <algorithm>

#include "core/app/server_time_pinger.h"
#include "core/data/catalog/total_items_storage.h"
#include "core/ui/icons/icons_loader.h"
#include "core/ui/messages/message_manager.h"
#include "economy/currency/currency_main.h"
#include "economy/inventory/customization_main.h"
#include "economy/market/marketplace_ui.h"
#include "economy/wardrobe/customization_drop_down.h"
#include "economy/wardrobe/customization_ui.h"
#include "economy/wardrobe/own_offer_hooks.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Customization {
namespace {

constexpr char kEquip[] = "Equip";

// Gives the id of the permanent item behind a temporary one. The search restarts after each
// removal, so a repeated suffix goes too: an id with the suffix twice loses one per pass. The
// suffix must not be empty, or the search would match forever.
std::string WithoutTemporarySuffix(std::string id) {
  const std::string suffix(TotalItemsStorage::kTemporarySuffix);
  for (std::size_t at = id.find(suffix); at != std::string::npos; at = id.find(suffix))
    id.erase(at, suffix.size());
  return id;
}

}  // namespace

VELTO_COMPONENT(CustomizationBlockBase);
VELTO_COMPONENT(CustomizationBlock);

void CustomizationBlockBase::Describe(platform::Type<CustomizationBlockBase>& type) {
  type.Base<SectionBlock>()
      .Field("body", &CustomizationBlockBase::body)
      .Field("rarityRenderers", &CustomizationBlockBase::rarityRenderers)
      .Field("onInitialize", &CustomizationBlockBase::onInitialize)
      .Method("Inspect", &CustomizationBlockBase::Inspect)
      .Method("Equip", &CustomizationBlockBase::Equip)
      .Method("ParseOption", &CustomizationBlockBase::ParseOption);
}

void CustomizationBlockBase::GenerateUI(const std::any& info) {
  // Gives null for an empty value or another type, and the tile is then drawn blank.
  const auto* item = std::any_cast<SectionItem>(&info);
  if (body) body->SetActive(item != nullptr);
  for (platform::Image* renderer : rarityRenderers) {
    if (renderer) renderer->Object().SetActive(item != nullptr);
  }
  // A tile goes by its item's id, so that it can be found on the screen.
  Object().name = item ? item->id : "Blank";
  if (!item) {
    tempInfo.reset();
    return;
  }
  ShowItem(*item);
  // Stored before onInitialize is raised, so a listener that calls Inspect or Equip acts on the
  // new item, not on the previous one.
  tempInfo = *item;
  onInitialize.Invoke(item->id);
  const auto& colors = TotalItemsStorage::RarityColors();
  // A rarity outside the colour table leaves the renderers' colours as they are.
  if (item->rarity < 0 || item->rarity >= static_cast<int>(colors.size())) return;
  for (platform::Image* renderer : rarityRenderers) {
    if (renderer) renderer->color = colors[static_cast<std::size_t>(item->rarity)];
  }
}

void CustomizationBlockBase::Inspect() {
  if (tempInfo && !tempInfo->renderOptions.empty()) CustomizationUI::InspectItem(*tempInfo);
}

// Does nothing on a blank tile or for an item without render options, the same condition under
// which Refresh hides the equip button.
void CustomizationBlockBase::Equip() {
  if (tempInfo && !tempInfo->renderOptions.empty()) {
    CustomizationMain::EquipItem(*tempInfo, tempInfo->typeInfo != SectionItemType::skin);
  }
}

void CustomizationBlockBase::ParseOption(platform::Dropdown* dropdown) {
  if (!dropdown) return;
  const int chosen = dropdown->value;
  // Guards against an index that no longer fits, since the options are rebuilt whenever the tile
  // shows another item.
  if (chosen < 0 || chosen >= static_cast<int>(options.size())) return;
  // The action may rebuild this tile's options.
  const std::function<void()> action = options[static_cast<std::size_t>(chosen)].action;
  if (action) action();
}

// Only asks for confirmation; the sale happens in ItemSold once the sell button is pressed. The
// item is captured by value, so the pop-up sells what it named even if the tile shows another item
// by then.
void CustomizationBlockBase::SellItem(const SectionItem& item) {
  using UI::Messages::MessageButton;
  const platform::Ref<CustomizationBlockBase> self = this;
  std::vector<MessageButton> buttons(2);
  buttons[0].name = "Close";
  buttons[0].isCloseButton = true;
  buttons[1].name = "Sell " + std::to_string(item.sellCost);
  buttons[1].isCloseButton = true;
  buttons[1].icon = Utility::IconsLoader::GetIcon(Utility::IconType::MarketItem, "soft");
  buttons[1].messageDelegate = [self, item] {
    // The tile may be gone by the time the player answers; nothing is sold then.
    if (self) self->ItemSold(item);
  };
  UI::Messages::MessageManager::GenerateMessage("Confirm", "Sell " + item.displayName + "?", buttons, [] {},
                                                0, "MarketPopUp", {item});
}

void CustomizationBlockBase::ItemSold(const SectionItem& item) {
  // Ownership is checked again at the moment of sale, because the item may have left the inventory
  // while the pop-up was open. With one copy and two open pop-ups, the first pays and removes it,
  // and the second finds a count of 0 and pays nothing.
  if (CustomizationMain::ItemCount(item.id) <= 0) return;
  Marketplace::CurrencyMain::UpdateCurrency(Marketplace::CostType::soft, Marketplace::CurrencyUpdateType::Add,
                                            item.sellCost, Utility::SavePriority::NotImportant);
  CustomizationMain::RemoveAndSelectAnother(item);
}

void CustomizationBlock::Describe(platform::Type<CustomizationBlock>& type) {
  type.Base<CustomizationBlockBase>()
      .Field("lockIcon", &CustomizationBlock::lockIcon)
      .Field("selectedIcon", &CustomizationBlock::selectedIcon)
      .Field("temporaryInfoObject", &CustomizationBlock::temporaryInfoObject)
      .Field("temporaryTimeLeftField", &CustomizationBlock::temporaryTimeLeftField)
      .Field("checkSimilarEquiped", &CustomizationBlock::checkSimilarEquiped)
      .Field("ammountFieldObject", &CustomizationBlock::ammountFieldObject)
      .Field("ammountField", &CustomizationBlock::ammountField)
      .Field("dropdown", &CustomizationBlock::dropdown)
      .Field("equipButton", &CustomizationBlock::equipButton);
}

void CustomizationBlock::GenerateUI(const std::any& info) {
  CustomizationBlockBase::GenerateUI(info);
  // The base version leaves tempInfo empty for a blank tile, which has no item to describe.
  if (!tempInfo) return;
  // A copy, because the actions built below capture it and may run after tempInfo has changed.
  const SectionItem item = *tempInfo;
  const int count = CustomizationMain::ItemCount(item.id);
  // A count of 0 shows the lock, 1 shows neither lock nor amount, and 3 shows the amount.
  if (lockIcon) lockIcon->SetActive(count <= 0);
  if (ammountFieldObject) ammountFieldObject->SetActive(count > 1);
  if (ammountField) ammountField->text = std::to_string(count);
  if (temporaryInfoObject) temporaryInfoObject->SetActive(count >= 1 && item.TemporaryItem);
  // Hidden until Refresh has worked out whether the item is owned, wearable and not yet worn.
  if (equipButton) equipButton->SetActive(false);
  if (!dropdown) return;

  const platform::Ref<CustomizationBlock> self = this;
  options.clear();
  if (count <= 0) {
    // An item that is not owned can only be looked at. This action reads tempInfo when it runs,
    // unlike the one for owned items, which carries its own copy.
    options.push_back({"Inspect", {}, [self] {
                         if (self) self->Inspect();
                       }});
  } else if (item.typeInfo == SectionItemType::lootbox) {
    // A case is opened rather than inspected, and the action needs nothing but its id, so it works
    // without the tile.
    options.push_back({"Open", {}, [id = item.id] { CustomizationUI::OpenCase(id); }});
    options.push_back({"Buy more", {}, [] { Marketplace::MarketplaceUI::OpenOnSection("cases"); }});
  } else {
    options.push_back({"Inspect", {}, [item] { CustomizationUI::InspectItem(item); }});
    const auto& offers = platform::Slot<OwnOfferHooks>();
    if (item.TemporaryItem) {
      // Offers are looked up under the permanent item's id, since that is what the player would
      // buy to keep.
      const std::string offered = WithoutTemporarySuffix(item.id);
      // Both hooks must be set before they are called; if either is missing or there is no such
      // offer, the tile simply has no Buy entry.
      if (offers.exists && offers.show && offers.exists(offered)) {
        options.push_back({"Buy", {}, [offered, item] {
                             platform::Slot<OwnOfferHooks>().show(offered, [item](bool bought) {
                               // The temporary item gives way only after a completed purchase; a
                               // declined or failed one leaves it in place.
                               if (bought) CustomizationMain::RemoveAndSelectAnother(item);
                             });
                           }});
      }
    } else if (item.sellCost > 0) {
      // Reached only by permanent items with a sell price above 0; temporary ones are never
      // offered for sale here.
      options.push_back({"Sell", {}, [self, item] {
                           if (self) self->SellItem(item);
                         }});
    }
  }
  ShowOptions();
}

// Rebuilds the drop-down's entries from the options, one for one and in the same order, because
// ParseOption uses the chosen index on the options list. The drop-down must exist; GenerateUI
// returns earlier when there is none.
void CustomizationBlock::ShowOptions() {
  dropdown->SelectActive = false;
  dropdown->Hide();
  dropdown->ClearOptions();
  for (const OptionInfo& option : options) dropdown->options.push_back({option.displayName, option.image});
}

void CustomizationBlock::Refresh(const std::any& info) {
  if (!tempInfo || !selectedIcon) return;
  const SectionItem& item = *tempInfo;
  // Null when the caller passes something other than a list of ids; the inventory's own selection
  // then decides alone.
  const auto* worn = std::any_cast<std::vector<std::string>>(&info);
  // Any of three tests is enough: the passed list holds the id, the inventory has it selected, or,
  // where checkSimilarEquiped is set, one of its similar items is selected. In the last case a
  // tile is marked although its own id is not selected.
  const bool equipped =
      (worn && std::ranges::find(*worn, item.id) != worn->end()) || CustomizationMain::IsSelected(item.id) ||
      (checkSimilarEquiped && std::ranges::any_of(item.similarItems, [](const std::string& id) {
         return CustomizationMain::IsSelected(id);
       }));
  if (dropdown) {
    const bool listed =
        std::ranges::any_of(options, [](const OptionInfo& option) { return option.displayName == kEquip; });
    if (equipped && !listed) {
      const platform::Ref<CustomizationBlock> self = this;
      options.push_back({kEquip, {}, [self] {
                           if (self) self->Equip();
                         }});
    } else if (!equipped) {
      std::erase_if(options, [](const OptionInfo& option) { return option.displayName == kEquip; });
    }
    const bool entered =
        std::ranges::any_of(dropdown->options, [](const auto& entry) { return entry.text == kEquip; });
    if (equipped && !entered) {
      dropdown->options.push_back({kEquip, {}});
    } else if (!equipped) {
      std::erase_if(dropdown->options, [](const auto& entry) { return entry.text == kEquip; });
    }
  }
  selectedIcon->SetActive(equipped);
  const bool owned = CustomizationMain::ItemCount(item.id) > 0;
  if (equipButton) {
    // Cases are left out because they are opened, not worn, and items without render options
    // because Equip ignores them.
    equipButton->SetActive(owned && !equipped && item.typeInfo != SectionItemType::lootbox &&
                           !item.renderOptions.empty());
  }
}

void CustomizationBlock::OnStart() {
  // Passes the drop-down itself, so that ParseOption reads its value at the time of the change.
  if (dropdown) dropdown->onValueChanged.AddListener(this, [this](const int&) { ParseOption(dropdown); });
}

void CustomizationBlock::OnUpdate() {
  // Blank tiles and permanent items stop here, so the time left is only asked for where it can be
  // shown.
  if (!tempInfo || !tempInfo->TemporaryItem || !temporaryTimeLeftField) return;
  const Helpers::TimeSpan left = CustomizationMain::TemporaryTimeLeft(tempInfo->id);
  if (left.seconds / 3600 > 0)
    temporaryTimeLeftField->text = Helpers::ServerTimePinger::GenerateDisplayTime(left);
}

}  // namespace Customization

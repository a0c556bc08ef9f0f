// The item-action interpreter of the main manager.

#include <algorithm>
#include <cmath>

#include "core/app/server_time_pinger.h"
#include "core/data/catalog/total_items_storage.h"
#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/log/debugger.h"
#include "economy/cases/roulette_logic.h"
#include "economy/currency/currency_main.h"
#include "economy/inventory/customization_initializator.h"
#include "economy/main_kwip_manager.h"
#include "economy/ranks/rank_system_main.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/names.h"
#include "platform/scene/app.h"

namespace {

using Customization::CustomizationMain;
using ItemInfo = CustomizationMain::ItemInfo;
using Words = std::vector<std::string>;

// The keyword may be any part of any word, so its position in the action text does not matter, but
// a longer word that contains it matches too.
bool Has(const Words& words, std::string_view keyword) {
  return std::ranges::any_of(
      words, [&](const std::string& word) { return word.find(keyword) != std::string::npos; });
}

std::optional<std::string> At(const Words& words, std::size_t index) {
  return index < words.size() ? std::optional(words[index]) : std::nullopt;
}

// An id that the catalogue does not know gives no section, which callers pass on as it is.
std::optional<std::string> SectionOfId(const std::string& id) {
  const std::optional<SectionItem> item = Customization::TotalItemsStorage::GetItem(id, false, false);
  return item ? std::optional(item->Section()) : std::nullopt;
}

/// Grants nothing, and says why.
void Refuse(const SectionItemBase& item, std::string_view why) {
  CustomDebugger::Debugger::Error("<MainKwipManager> [ParseAction] " + item.id + " (" + item.itemId +
                                  ") grants nothing: " + std::string(why) + ", in \"" + item.action + "\"");
}

// The whole pack goes in with one call and one save priority, and the refresh comes after it so
// that it sees the new items.
void GrantPack(Utility::SavePriority savePriority, const std::vector<ItemInfo>& items) {
  CustomizationMain::AddItems(items, savePriority);
  Customization::CustomizationInitializator::Refresh();
}

// The kinds of grant are tried from the most special to the plainest: currency, kit group, pack,
// timed item, then a plain add. Each branch returns, so a keyword of a later branch has no effect
// once an earlier one has matched.
void Add(const SectionItemBase& item, const Words& words, Utility::SavePriority savePriority) {
  const SectionItem* base = item.BaseItem();
  if (!base) return Refuse(item, "the catalogue has no such item");
  // The amount is read here but checked only in the branches that use it, so a pack or a kit group
  // needs no number in its text.
  const std::optional<int> amount = platform::ParseInt(At(words, 1).value_or(""));
  if (base->typeInfo == SectionItemType::currency) {
    // For currency, the `itemId` must be the name of a `CostType` value.
    const auto type = platform::ParseEnum<Marketplace::CostType>(item.itemId);
    if (!type) return Refuse(item, "no currency has that name");
    if (!amount) return Refuse(item, "the amount is not a whole number");
    return Marketplace::CurrencyMain::UpdateCurrency(*type, Marketplace::CurrencyUpdateType::Add, *amount,
                                                     savePriority);
  }
  const std::string section = base->Section();
  if (Has(words, "kit_group")) {
    std::vector<ItemInfo> items;
    // Until the hook is filled in it returns no kits, and the group then grants just its own item.
    for (const std::string& kit : platform::Slot<MainManagerHooks>().kitOffersOf(item.itemId)) {
      SectionItemBase offer;
      // `GeneratePackItems` reads nothing but `itemId`, so a bare item is enough to name the kit.
      offer.itemId = kit;
      std::ranges::move(MainKwipManager::GeneratePackItems(offer), std::back_inserter(items));
    }
    items.push_back({item.itemId, 1, section});
    return GrantPack(savePriority, items);
  }
  if (Has(words, "pack")) {
    // Other item types leave here with nothing granted and no line in the log.
    if (base->typeInfo != SectionItemType::lootbox && base->typeInfo != SectionItemType::kit) return;
    std::vector<ItemInfo> items = MainKwipManager::GeneratePackItems(item);
    // Besides its drops, a pack brings one of each catalogue kit that lists it among its sections.
    for (const SectionItem& kit : Customization::TotalItemsStorage::Items()) {
      if (kit.typeInfo == SectionItemType::kit && std::ranges::count(kit.belongedSection, item.itemId) > 0)
        items.push_back({kit.id, 1, "kit"});
    }
    return GrantPack(savePriority, items);
  }
  if (!amount) return Refuse(item, "the amount is not a whole number");
  // The third word holds the hours, so the keyword stands in another one: "add;1;24;ForPeriod"
  // grants one item for 24 hours.
  if (Has(words, "ForPeriod")) {
    const std::optional<float> hours = platform::ParseFloat(At(words, 2).value_or(""));
    if (!hours) return Refuse(item, "the hours are not a number");
    return CustomizationMain::AddItemForPeriod(item.itemId, *amount, *hours, section, savePriority);
  }
  if (Has(words, "UntilDate")) {
    const std::optional<platform::DateTime> end = platform::DateTime::Parse(At(words, 2).value_or(""));
    if (!end) return Refuse(item, "the date cannot be read");
    // The fixed end becomes a length counted from the pinger's time, because items are stored by
    // period: an end 129600 seconds ahead gives 36 hours.
    const auto hours = static_cast<float>(end->SecondsSince(Helpers::ServerTimePinger::GetDateTime()) / 3600);
    return CustomizationMain::AddItemForPeriod(item.itemId, *amount, hours, section, savePriority);
  }
  // This condition counts for a plain add alone, since the other branches have returned by now.
  if (Has(words, "if_not_exist") && CustomizationMain::ItemExist(item.itemId)) return;
  CustomizationMain::AddItem(item.itemId, *amount, section, savePriority);
}

}  // namespace

// "add" is tested before "remove", so a text with both words adds. A text with neither changes
// nothing.
void MainKwipManager::ParseAction(const SectionItemBase& item, Utility::SavePriority savePriority,
                                  bool inversed) {
  platform::LogDebug("<Zalt>(MainKwipManager) [ParseAction] " + item.id + ", Act: " + item.action +
                     ", invAct: " + item.inversedAction + ", iversed: " + platform::ToText(inversed));
  const Words words = item.Action(inversed);
  if (Has(words, "add")) {
    Add(item, words, savePriority);
  } else if (Has(words, "remove")) {
    // Without "if_exist" the removal is called whether or not the player has the item. No amount
    // is read for it.
    if (!Has(words, "if_exist") || CustomizationMain::ItemExist(item.itemId))
      CustomizationMain::RemoveItem(item.itemId);
  }
}

// Every entry has the amount 1, and a drop that is listed twice stays in twice. Sections are
// looked up id by id.
std::vector<ItemInfo> MainKwipManager::GeneratePackItems(const SectionItemBase& item) {
  std::vector<ItemInfo> items;
  for (const auto& drop : Marketplace::Roulette::RouletteLogic::GetSectionDropItemsList(item.itemId, -1))
    items.push_back({drop.itemId, 1, SectionOfId(drop.itemId)});
  items.push_back({item.itemId, 1, SectionOfId(item.itemId)});
  return items;
}

// With `parse` false the reward is just described for display; with true it is granted as well.
// The result is empty for an id that is neither in the catalogue nor contains "rank".
std::optional<UI::Messages::RewardContainer> MainKwipManager::RewardParse(const MapsSystem::RewardInfo& info,
                                                                          bool parse) {
  if (const std::optional<SectionItem> item =
          Customization::TotalItemsStorage::GetItem(info.itemId, true, false)) {
    if (parse) {
      SectionItemBase reward;
      reward.itemId = item->id;
      // The grant takes the same path as any catalogue action: an amount of 3 becomes "add;3",
      // which `Add` splits off again as 3.
      reward.action = "add;" + std::to_string(info.ammount);
      ParseAction(reward, Utility::SavePriority::NotImportant, false);
    }
    return UI::Messages::RewardContainer(*item, info.ammount);
  }
  // Experience is handled for display alone: `parse` has no effect from here on, and no experience
  // is added.
  if (info.itemId.find("rank") == std::string::npos) return std::nullopt;
  UI::Messages::RewardContainer experience;
  experience.active = true;
  experience.belongedSection = {"all"};
  experience.id = "exp";
  experience.iconGenerateType = Utility::IconGenerateType::fromAtlas;
  experience.iconType = Utility::IconType::Ranks;
  experience.displayName = UI::Messages::RewardContainer::ExperienceName(info.ammount);
  // The icon follows the rank held at this moment: rank 4 gives "rangs_4".
  experience.iconName = "rangs_" + std::to_string(RankAndExperience::RankSystemMain::CurrentRank());
  return experience;
}

// Two actions match when they have equally many words and each word of the first but its last
// occurs somewhere in the second. The last word is left out, so "add", "5" matches "add", "9".
bool MainKwipManager::ActionsEquivalent(const std::vector<std::string>& asplited,
                                        const std::vector<std::string>& bsplited) {
  if (asplited.size() != bsplited.size()) return false;
  // An empty list has no last word to leave out; subtracting 0 keeps the end from moving before
  // the beginning. Two empty lists match.
  return std::all_of(asplited.begin(), asplited.end() - (asplited.empty() ? 0 : 1),
                     [&](const std::string& word) { return std::ranges::count(bsplited, word) > 0; });
}

void MainKwipManager::PurchaseDone(const Marketplace::MarketItem& item) {
  // Nothing is sold for real money, so such a product has not been paid for.
  if (item.costType == Marketplace::CostType::real) return;
  // The event goes out before the grant and carries the product's cooldown in hours.
  if (item.itemId == "daily_case")
    GlobalEventSystem::ges_Main::Call(GlobalEventSystem::Keys::kDailyCase, {item.activateCooldown});
  ParseAction(item, Utility::SavePriority::NotImportant, false);
}

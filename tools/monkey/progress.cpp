/*
 * Take reads the running game's global managers into plain values, so a snapshot outlives the
 * restart it is compared across. LostIn then checks the earlier snapshot against the later one and
 * gives a line for each loss.
 */
#include "progress.h"

#include <fmt/core.h>

#include <set>

#include "core/data/catalog/total_items_storage.h"
#include "economy/currency/currency_main.h"
#include "economy/inventory/customization_main.h"
#include "economy/ranks/rank_system_main.h"
#include "gameplay/maps/maps_manager.h"

namespace monkey {

Progress Progress::Take() {
  Progress progress;
  std::set<std::string> sections;
  for (const SectionItem& item : Customization::TotalItemsStorage::Items()) {
    sections.insert(item.Section());
    // Every catalogue item is asked for a time, and only those above 0 are kept.
    if (const float best = MapsSystem::MapsManager::GetMapBestTime(item.id); best > 0)
      progress.bestTimes[item.id] = best;
  }
  for (const std::string& section : sections) {
    for (const std::string& id : Customization::CustomizationMain::GetItems(section, true))
      ++progress.owned[section + "/" + id];
  }
  progress.experience = RankAndExperience::RankSystemMain::CurrentExperience();
  progress.coins = Marketplace::CurrencyMain::GetCurrency(Marketplace::CostType::soft);
  return progress;
}

std::vector<std::string> Progress::LostIn(const Progress& later) const {
  std::vector<std::string> lost;
  for (const auto& [map, best] : bestTimes) {
    const auto kept = later.bestTimes.find(map);
    // A higher time is a worse one; the millisecond of slack forgives rounding, so 61.2 turning
    // into 61.5 is a loss but 61.2005 is not.
    if (kept == later.bestTimes.end() || kept->second > best + 1e-3f)
      lost.push_back(fmt::format("the best time on {} was {:.2f} s", map, best));
  }
  for (const auto& [item, copies] : owned) {
    const auto kept = later.owned.find(item);
    if (kept == later.owned.end() || kept->second < copies)
      lost.push_back(fmt::format("{} copies of {} were owned", copies, item));
  }
  if (later.experience < experience) lost.push_back(fmt::format("the experience was {}", experience));
  // Coins must match exactly, so a gain is reported too.
  if (later.coins != coins) lost.push_back(fmt::format("the coins were {}, now {}", coins, later.coins));
  return lost;
}

}  // namespace monkey

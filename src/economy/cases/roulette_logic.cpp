/*
 * Sorts the stored drops by case and draws one of them by weight. Both the lists and the draw go
 * through DropsOf(), which builds a case's list on first use and keeps it in a shared slot.
 * Shuffling reorders that kept list but does not alter the odds, as the weights move with their
 * drops.
 */
#include "economy/cases/roulette_logic.h"

#include <algorithm>
#include <map>

#include "core/data/collections.h"
#include "platform/scene/app.h"

namespace Marketplace::Roulette {
namespace {

struct DropCache {
  std::map<std::string, std::vector<DropContainer>> sectionDropItems;
};

std::vector<DropContainer>& DropsOf(const std::string& sectionID) {
  auto& cache = platform::Slot<DropCache>().sectionDropItems;
  const auto found = cache.find(sectionID);
  if (found != cache.end()) return found->second;
  // The entry is made before it is filled, so a case without drops is remembered as empty too.
  // References to it stay valid when other cases are added, since a std::map does not move its
  // elements.
  std::vector<DropContainer>& drops = cache[sectionID];
  for (const DropContainer& drop : RouletteStorage::Items()) {
    if (RouletteLogic::DropContainerBelongToSection(drop, sectionID)) drops.push_back(drop);
  }
  return drops;
}

}  // namespace

std::vector<DropContainer> RouletteLogic::GetSectionDropItemsList(const std::string& sectionID,
                                                                  int maxCount) {
  std::vector<DropContainer>& drops = DropsOf(sectionID);
  if (maxCount <= 0) return drops;
  Utility::Extensions::CollectionsExtensions::Shuffle(drops);
  // The limit is capped by the list: asking for 10 of 4 drops returns all 4.
  return {drops.begin(), drops.begin() + std::min<std::ptrdiff_t>(maxCount, std::ssize(drops))};
}

std::optional<DropContainer> RouletteLogic::CountDrop(const std::string& blockId,
                                                      const std::optional<DropContainer>& previousItem) {
  // A drop decided earlier is passed on without a new draw.
  if (previousItem) return CalculateDropItem(*previousItem, GetDefaultItems(blockId));
  const std::vector<DropContainer>& drops = DropsOf(blockId);
  // Each drop's index is entered as many times as its weight. Weights of 70, 0, -5 and 30 make 100
  // tickets, 70 for index 0 and 30 for index 3; a weight of zero or less can never be drawn.
  std::vector<std::size_t> tickets;
  for (std::size_t i = 0; i < drops.size(); ++i)
    tickets.insert(tickets.end(), std::max(0, drops[i].probability), i);
  // Covers an unknown case as well as one whose drops all lack a weight; CaseOpening refuses to
  // open either.
  if (tickets.empty()) return std::nullopt;
  const DropContainer& drawn = drops[tickets[platform::Random().Int(0, static_cast<int>(tickets.size()))]];
  return CalculateDropItem(drawn, GetDefaultItems(blockId));
}

std::vector<DropContainer> RouletteLogic::GetDefaultItems(const std::string& blockId) {
  std::vector<DropContainer> defaults;
  std::ranges::copy_if(DropsOf(blockId), std::back_inserter(defaults), &DropContainer::isDefault);
  return defaults;
}

DropContainer RouletteLogic::CalculateDropItem(DropContainer startValue,
                                               const std::vector<DropContainer>& /*defaultValues*/) {
  return startValue;
}

// An inactive drop belongs to no case. DropsOf() asks this once per case, so a drop activated
// later does not join a list already built.
bool RouletteLogic::DropContainerBelongToSection(const DropContainer& item, const std::string& sectionID) {
  return item.active() && std::ranges::count(item.belongedSection(), sectionID) > 0;
}

bool RouletteLogic::UserHaveItem(const DropContainer& /*info*/) { return false; }

}  // namespace Marketplace::Roulette

/*
 * Translates between item names, numeric ids, section names and coin values with tables compiled
 * into the code. No call changes anything or depends on an earlier one. Weapon ids run from 2 to
 * 30 and glove ids reuse 2 to 11, so a number has meaning only together with the table it came
 * from. Unknown input gives a marker value instead of an error: -1, an empty string, 0 or the list
 * {0}.
 */
#include "economy/inventory/items_manager.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <utility>

namespace Customization {
namespace {

// `GeneratePointsFromName` pairs these names with its points by position, so the order here and
// there must match.
constexpr std::array<const char*, 4> kCoins{"b_coins_medium", "b_coins_big", "b_coins_huge", "b_coins_max"};

int Find(const std::map<std::string, int>& table, const std::string& name) {
  const auto found = table.find(name);
  return found == table.end() ? -1 : found->second;
}

// Both ends are included: 2 and 11 give ten ids. `last` must not lie below `first`.
std::vector<int> Range(int first, int last) {
  std::vector<int> ids(last - first + 1);
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

}  // namespace

std::string ItemsManager::GetWeaponTypeById(int knifeID) {
  // Each entry holds the highest id of its type, in ascending order, and the first one not below
  // the id wins: 19 passes 11, 14 and 17 and stops at 20, "Karambit". An entry out of order would
  // take over the ids of its neighbours.
  static const std::array<std::pair<int, const char*>, 9> kLastIdOfType{{{11, "Knife"},
                                                                         {14, "Bayonet"},
                                                                         {17, "Butterfly"},
                                                                         {20, "Karambit"},
                                                                         {22, "Glok"},
                                                                         {24, "USP"},
                                                                         {26, "AK47"},
                                                                         {28, "M4A1"},
                                                                         {30, "AWP"}}};
  if (knifeID < 1) return {};
  for (const auto& [last, type] : kLastIdOfType) {
    if (knifeID <= last) return type;
  }
  return {};
}

std::vector<int> ItemsManager::GetSectionItems(const std::string& section) {
  if (section == "knifes" || section == "gloves") return Range(2, 11);
  if (section == "elite_knifes") {
    std::vector<int> ids = Range(12, 20);
    // Id 11 closes the list after 20, and it is also the last id of the plain knives.
    ids.push_back(11);
    return ids;
  }
  if (section == "weapons") return Range(21, 30);
  return {0};
}

int ItemsManager::GetItemID(const std::string& item_name) {
  static const std::map<std::string, int> kIds{
      {"Metallic", 2},  {"Nightmare", 3},  {"Frost", 4},    {"Acid", 5},      {"Bloody", 6},    {"Wealth", 7},
      {"Flash", 8},     {"Motley", 9},     {"Cosmic", 10},  {"Artifact", 11}, {"Bayonet", 12},  {"Blaze", 13},
      {"Space", 14},    {"Butterfly", 15}, {"Gold", 16},    {"Rainbow", 17},  {"Karambit", 18}, {"Ochre", 19},
      {"Arctic", 20},   {"Glock", 21},     {"Aquatic", 22}, {"USP", 23},      {"Magmatic", 24}, {"AK-47", 25},
      {"Darkness", 26}, {"M4A1", 27},      {"Flamy", 28},   {"AWP", 29},      {"Hypnosis", 30}};
  return Find(kIds, item_name);
}

int ItemsManager::GetGloveId(const std::string& item_name) {
  static const std::map<std::string, int> kIds{
      {"Golden", 2}, {"Latex", 3}, {"Harmony", 4},  {"Leather", 5},     {"Emerald", 6},
      {"Pinky", 7},  {"Blood", 8}, {"Fireball", 9}, {"Versicolor", 10}, {"Bandit", 11}};
  return Find(kIds, item_name);
}

bool ItemsManager::CheckCoin(const std::string& item_name) {
  return std::ranges::find(kCoins, item_name) != kCoins.end();
}

int ItemsManager::GeneratePointsFromName(const std::string& item_name) {
  static constexpr std::array<int, 4> kPoints{5, 10, 20, 50};
  const auto found = std::ranges::find(kCoins, item_name);
  // The position in `kCoins` is the index of the points: "b_coins_huge" is at 2 and gives 20.
  return found == kCoins.end() ? 0 : kPoints[found - kCoins.begin()];
}

}  // namespace Customization

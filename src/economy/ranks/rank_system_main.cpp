/*
 * Turns the saved experience text into a number and works out ranks from the borders in the rank
 * list. Reads go through one shared cache that is filled from the save while it is marked dirty;
 * saving a new total or calling SetDirty marks it again. The rank functions keep no state of their
 * own and rely on the borders being in rising order.
 */
#include "economy/ranks/rank_system_main.h"

#include <optional>

#include "core/log/debugger.h"
#include "core/save/store/saving_storage.h"
#include "platform/base/format.h"
#include "platform/scene/app.h"

namespace RankAndExperience {
namespace {

constexpr std::string_view kRecord = "current_exp";

// Starts dirty, so the first read goes to the save.
struct DirtyValue {
  float value = 0;
  bool dirty = true;
};

DirtyValue& Cache() { return platform::Slot<DirtyValue>(); }

}  // namespace

float RankSystemMain::CurrentExperience() {
  DirtyValue& cache = Cache();
  if (!cache.dirty) return cache.value;
  if (const std::optional<Utility::SaveContainer> record = Utility::SavingStorage::TryGetValue(kRecord)) {
    if (const std::optional<float> saved = platform::ParseFloat(record->info)) {
      cache.value = *saved;
    } else {
      CustomDebugger::Debugger::Error("<RankSystemMain> [CurrentExperience] The saved experience \"" +
                                      record->info + "\" is not a number; it is left as it was.");
    }
    // Cleared for unreadable text too, so the error is logged once per reload, not on each read.
    // Without a record the flag stays set and the next call looks again.
    cache.dirty = false;
  }
  return cache.value;
}

float RankSystemMain::IncreaseExperience(float value, bool updateSavedData) {
  // Without updateSavedData this is only a preview: neither the save nor the cache changes.
  const float total = CurrentExperience() + value;
  if (updateSavedData) {
    Utility::SavingStorage::Save({std::string(kRecord), platform::ToText(total)},
                                 Utility::SavePriority::NotImportant, false);
    Cache().dirty = true;
  }
  return total;
}

int RankSystemMain::CalculateRank(float exp) {
  const std::vector<Rank>& ranks = RanksData::Storage().ranks;
  int rank = -1;
  for (int i = 0; i < std::ssize(ranks); ++i) {
    // The last border reached wins. With borders 0, 100 and 250, an experience of 120 passes the
    // first two and gives rank 1; exactly 250 gives rank 2.
    if (exp >= static_cast<float>(ranks[i].border)) rank = i;
  }
  return rank;
}

int RankSystemMain::NextRankExperience(int currentRank) {
  const std::vector<Rank>& ranks = RanksData::Storage().ranks;
  // Rank -1 leads to index 0, so a player below the first border is given that border as the goal.
  const int next = currentRank + 1;
  return next >= 0 && next < std::ssize(ranks) ? ranks[next].border : 0;
}

float RankSystemMain::MaxExperience() {
  const std::vector<Rank>& ranks = RanksData::Storage().ranks;
  return ranks.empty() ? 0 : static_cast<float>(ranks.back().border);
}

const Rank* RankSystemMain::RankInfo(int index) {
  const std::vector<Rank>& ranks = RanksData::Storage().ranks;
  if (ranks.empty()) return nullptr;
  // CalculateRank gives -1 below the first border; such a player still gets the first rank's name
  // and icon. The pointer leads into the catalogue's own list, so it must not outlive a change to
  // that list.
  if (index < 0) return &ranks.front();
  return index < std::ssize(ranks) ? &ranks[index] : &ranks.back();
}

void RankSystemMain::SetDirty() { Cache().dirty = true; }

}  // namespace RankAndExperience

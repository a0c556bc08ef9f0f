/*
 * Holds the balances and the running currency rules in two maps that are built on first use. A
 * read goes through Currencies, which reloads dirty balances from their save records and pins
 * those whose limit is lifted. UpdateCurrency clamps the new balance, writes it to the save and
 * marks it dirty again, so the save record decides what the next read returns.
 */
#include "economy/currency/currency_main.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/log/debugger.h"
#include "core/save/store/saving_storage.h"
#include "platform/base/format.h"
#include "platform/base/names.h"
#include "platform/scene/app.h"

namespace Marketplace {
namespace {

// An empty optional means not built yet, which differs from a built map without currencies.
struct Wallets {
  std::optional<std::map<CostType, CurrencyInfo>> infos;
  std::optional<std::map<CostType, Currency>> currencies;
};

Wallets& State() { return platform::Slot<Wallets>(); }

// The enumerator's name is the save key, so renaming one would make its saved balance unreachable
// and give the player the start balance.
std::string RecordId(CostType type) { return std::string(platform::EnumName(type)); }

/// A save without the record, such as one that replaced this, gives the start balance.
void ReadSaved(Currency& currency, std::int32_t start) {
  const std::optional<Utility::SaveContainer> record =
      Utility::SavingStorage::TryGetValue(RecordId(currency.type));
  if (!record) {
    currency.value = start;
    return;
  }
  if (const std::optional<int> saved = platform::ParseInt(record->info)) {
    currency.value = *saved;
  } else {
    // The value from before the read stays, which on the first read is the start balance.
    // Currencies still clears the dirty flag, so the error is not repeated on every read.
    CustomDebugger::Debugger::Error("<CurrencyMain> [Currencies] The saved balance \"" + record->info +
                                    "\" of " + RecordId(currency.type) +
                                    " is not a whole number; it is left as it was.");
  }
}

}  // namespace

std::map<CostType, CurrencyInfo>& CurrencyMain::CurrenciesInfos() {
  std::optional<std::map<CostType, CurrencyInfo>>& infos = State().infos;
  if (!infos) {
    infos.emplace();
    // These are copies, so timers and flags do not touch the catalogue. If a type is listed twice,
    // the first entry wins.
    for (const CurrencyInfo& info : CurrencyStorage::Currencies()) infos->emplace(info.type, info);
  }
  return *infos;
}

const std::map<CostType, Currency>& CurrencyMain::Currencies() {
  std::optional<std::map<CostType, Currency>>& currencies = State().currencies;
  if (!currencies) {
    currencies.emplace();
    for (const CurrencyInfo& info : CurrencyStorage::Currencies())
      currencies->emplace(info.type, Currency{info.type, info.value, true});
  }
  std::map<CostType, CurrencyInfo>& infos = CurrenciesInfos();
  for (auto& [type, currency] : *currencies) {
    const auto info = infos.find(type);
    const std::int32_t start = info != infos.end() ? info->second.value : 0;
    if (info != infos.end()) {
      // Must come before IsUnlim, which answers false for an info that is not dirty.
      info->second.isDirty = currency.isDirty;
      if (info->second.IsUnlim()) {
        // Skipping the rest leaves the balance dirty, so ownership is asked again on the next
        // read, and once the lift ends the saved balance replaces the pinned one.
        currency.value = static_cast<std::int32_t>(info->second.Max());
        continue;
      }
    }
    if (currency.isDirty) ReadSaved(currency, start);
    currency.isDirty = false;
  }
  return *currencies;
}

int CurrencyMain::GetCurrency(CostType type) {
  const std::map<CostType, Currency>& currencies = Currencies();
  const auto found = currencies.find(type);
  return found == currencies.end() ? 0 : found->second.value;
}

bool CurrencyMain::CheckUpdate(CostType type, std::int64_t value) {
  const std::map<CostType, CurrencyInfo>& infos = CurrenciesInfos();
  const auto info = infos.find(type);
  const std::int64_t balance = GetCurrency(type);
  if (info == infos.end()) return true;
  const std::int64_t sum = balance + value;
  // A gain past the maximum is refused whole: with a maximum of 10, a balance of 8 and a change of
  // 5 give 13 and false, where UpdateCurrency would stop at 10.
  return info->second.minValue <= sum && sum <= info->second.Max();
}

void CurrencyMain::UpdateCurrency(CostType type, CurrencyUpdateType updateType, std::int64_t value,
                                  Utility::SavePriority savePriority) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // This read also builds the map that is dereferenced below, so it has to come first.
  const std::int64_t current = GetCurrency(type);
  std::optional<std::map<CostType, Currency>>& currencies = State().currencies;
  const auto entry = currencies->find(type);
  // A type without an entry reads as 0, so adding and replacing give the same number. The map is
  // dropped to be built again on the next read.
  if (entry == currencies->end()) {
    Utility::SavingStorage::Save({RecordId(type), std::to_string(std::clamp(value, kMin, kMax))},
                                 savePriority, false);
    currencies.reset();
    return;
  }
  std::int64_t low = kMin;
  std::int64_t high = kMax;
  const std::map<CostType, CurrencyInfo>& infos = CurrenciesInfos();
  if (const auto info = infos.find(type); info != infos.end()) {
    // Without a maximum there is no number to start from, and the saved balance is kept for later.
    if (info->second.IsUnlim() && info->second.maxValue <= 0) return;
    low = info->second.minValue;
    high = info->second.Max();
  }
  const std::int64_t target = updateType == CurrencyUpdateType::Replace ? value : current + value;
  // std::clamp needs its lower bound not to exceed the upper; with a minimum above the maximum,
  // the balance is held at the minimum.
  const auto balance = static_cast<std::int32_t>(std::clamp(target, low, std::max(low, high)));
  entry->second.value = balance;
  Utility::SavingStorage::Save({RecordId(type), std::to_string(balance)}, savePriority, false);
  entry->second.isDirty = true;
}

void CurrencyMain::RefreshGrowth(bool afterPause) {
  // Infos that are not built yet need no reset, since new copies start with their catch-up still
  // to do.
  if (!State().infos) return;
  for (auto& [type, info] : *State().infos) info.Refresh(afterPause);
}

void CurrencyMain::SetDirty(bool value) {
  if (!State().currencies) return;
  for (auto& [type, currency] : *State().currencies) currency.isDirty = value;
}

}  // namespace Marketplace

/*
 * Refills the currencies frame by frame and mirrors their balances on the data bus. The moments
 * that steer this sit in one shared slot and not in the component, so the static functions work
 * before an instance has started. Each frame hands `since` to every currency's `UpdateChanges`,
 * and `CatchUpFrom` moves that moment and then refreshes the growth.
 */
#include "economy/currency/currency_system_singltone.h"

#include <utility>

#include "core/app/server_time_pinger.h"
#include "core/events/data_bus/data_manager.h"
#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "economy/currency/currency_main.h"
#include "platform/base/names.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace Marketplace {
namespace {

struct CatchUp {
  std::optional<platform::DateTime> runStart;
  std::optional<platform::DateTime> since;
  /// While the game is in the background the refills wait, whether frames run or not; the return catches
  /// up from this moment.
  std::optional<platform::DateTime> pausedAt;
};

}  // namespace

VELTO_COMPONENT(CurrencySystemSingltone);

void CurrencySystemSingltone::Describe(platform::Type<CurrencySystemSingltone>& type) { type.Order(0); }

CurrencySystemSingltone* CurrencySystemSingltone::Instance() {
  return platform::Singleton<CurrencySystemSingltone>();
}

void CurrencySystemSingltone::CatchUpFrom(std::optional<platform::DateTime> since, bool afterPause) {
  platform::Slot<CatchUp>().since = since;
  CurrencyMain::RefreshGrowth(afterPause);
}

std::optional<platform::DateTime>& CurrencySystemSingltone::RunStart() {
  return platform::Slot<CatchUp>().runStart;
}

void CurrencySystemSingltone::OnStart() {
  // The scene that brings it is entered again and again; the first one stays.
  if (Instance() != this) {
    Object().Destroy();
    return;
  }
  Object().KeepAcrossScenes();
  GlobalEventSystem::ges_Main::AddListener(GlobalEventSystem::Keys::kAplicationPaused,
                                           {this, &CurrencySystemSingltone::AplicationPausedChanged});
}

void CurrencySystemSingltone::OnUpdate() {
  const CatchUp& catchUp = platform::Slot<CatchUp>();
  for (auto& [type, info] : CurrencyMain::CurrenciesInfos()) {
    // Only the refill waits during a pause; the balances below are still published.
    if (!catchUp.pausedAt) info.UpdateChanges(catchUp.since);
    DataManagingSystem::DataManager::UpdateData(platform::EnumName(type),
                                                static_cast<float>(CurrencyMain::GetCurrency(type)), 1);
  }
}

void CurrencySystemSingltone::AplicationPausedChanged(const platform::Args& data) {
  const bool* paused = platform::ArgAt<bool>(data, 0);
  if (!paused) return;
  std::optional<platform::DateTime>& pausedAt = platform::Slot<CatchUp>().pausedAt;
  if (*paused) {
    // A repeated pause event keeps the first moment: paused at 12:00 and again at 12:05, the
    // return catches up from 12:00.
    if (!pausedAt) pausedAt = Helpers::ServerTimePinger::GetDateTime();
    return;
  }
  // The exchange empties `pausedAt` before `CatchUpFrom` runs, and a return without a pause before
  // it does nothing.
  if (pausedAt) CatchUpFrom(std::exchange(pausedAt, std::nullopt), true);
}

}  // namespace Marketplace

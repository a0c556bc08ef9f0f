#include "economy/currency/currency_system_singltone.h"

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
};

}  // namespace

VELTO_COMPONENT(CurrencySystemSingltone);

void CurrencySystemSingltone::Describe(platform::Type<CurrencySystemSingltone>& type) { type.Order(0); }

CurrencySystemSingltone* CurrencySystemSingltone::Instance() {
  return platform::Singleton<CurrencySystemSingltone>();
}

void CurrencySystemSingltone::CatchUpFrom(std::optional<platform::DateTime> since) {
  platform::Slot<CatchUp>().since = since;
  CurrencyMain::RefreshGrowth();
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
  const std::optional<platform::DateTime> since = platform::Slot<CatchUp>().since;
  for (auto& [type, info] : CurrencyMain::CurrenciesInfos()) {
    info.UpdateChanges(since);
    DataManagingSystem::DataManager::UpdateData(platform::EnumName(type),
                                                static_cast<float>(CurrencyMain::GetCurrency(type)), 1);
  }
}

void CurrencySystemSingltone::AplicationPausedChanged(const platform::Args& data) {
  const bool* paused = platform::ArgAt<bool>(data, 0);
  if (!paused || *paused) return;
  const auto last = Helpers::ServerTimePinger::LastUpdate();
  CatchUpFrom(last ? std::optional(last->dateTime) : std::nullopt);
}

}  // namespace Marketplace

#include "economy/install.h"

#include "core/data/catalog/inventory_hooks.h"
#include "core/save/store/saving_storage.h"
#include "economy/currency/currency_main.h"
#include "economy/currency/currency_system_singltone.h"
#include "economy/inventory/customization_main.h"
#include "economy/market/marketplace_main.h"
#include "economy/ranks/rank_system_main.h"
#include "platform/scene/app.h"
#include "session/session_hooks.h"

namespace economy {

void Install() {
  using Customization::CustomizationMain;
  platform::Slot<core::InventoryHooks>() = {
      [] { return CustomizationMain::GetSelectedItems(false); },
      [](const std::string& section) { return CustomizationMain::GetSelectedItems(section, false); }};

  auto& session = platform::Slot<MultiplierSystem::SessionHooks>();
  session.currentRank = [] { return RankAndExperience::RankSystemMain::CurrentRank(); };
  session.currentExperience = [] { return RankAndExperience::RankSystemMain::CurrentExperience(); };

  // Read before anything of this run is saved, which moves it.
  const auto lastSave = Helpers::ServerTimePinger::LastUpdate();
  Marketplace::CurrencySystemSingltone::RunStart() =
      lastSave ? std::optional(lastSave->dateTime) : std::nullopt;
  Marketplace::CurrencySystemSingltone::CatchUpFrom(Marketplace::CurrencySystemSingltone::RunStart());

  // A replaced save holds other balances, experience and dates; those that it brought have missed the
  // refills since the run began.
  Utility::SavingStorage::OnReplaced().AddListener(nullptr, [] {
    Marketplace::CurrencyMain::SetDirty(true);
    RankAndExperience::RankSystemMain::SetDirty();
    Marketplace::MarketplaceMain::ForgetActivations();
    Marketplace::CurrencySystemSingltone::CatchUpFrom(Marketplace::CurrencySystemSingltone::RunStart());
  });
}

}  // namespace economy

/*
 * Connects the economy to the modules that reach it only through hooks in slots: maps, rewards,
 * loot, the catalogue, the customization screen and the session. Most hooks are thin forwards that
 * look up the current state when called, so nothing is cached here. After the hooks, `Install`
 * notes when the save was last written, starts the refills from that moment and listens for a
 * replaced save. That moment has to be read before this run saves anything.
 */
#include "economy/install.h"

#include <cmath>

#include "core/data/catalog/inventory_hooks.h"
#include "core/save/store/saving_storage.h"
#include "core/ui/rewards/reward_hooks.h"
#include "economy/currency/currency_disposer.h"
#include "economy/currency/currency_main.h"
#include "economy/currency/currency_storage.h"
#include "economy/currency/currency_system_singltone.h"
#include "economy/inventory/customization_main.h"
#include "economy/main_kwip_manager.h"
#include "economy/market/marketplace_main.h"
#include "economy/ranks/rank_system_main.h"
#include "economy/wardrobe/customization_ui.h"
#include "gameplay/elements/loot.h"
#include "gameplay/maps/map_info.h"
#include "gameplay/maps/maps_hooks.h"
#include "platform/scene/app.h"
#include "session/session_hooks.h"

namespace economy {
namespace {

// A map is bought as a product of its own: its price in coins, and its action, which grants the map.
void InstallMapHooks() {
  using Customization::CustomizationMain;
  platform::Slot<UI::Messages::RewardHooks>().rewardParse = &MainKwipManager::RewardParse;
  auto& maps = platform::Slot<MapsSystem::MapsHooks>();
  maps.itemExist = &CustomizationMain::ItemExist;
  // Filed under its section, so that the grant waits for the next save like any unimportant change.
  // The game opens these maps by itself, from the catalogue or from the scores.
  maps.addItem = [](const std::string& id) {
    // Lives until the lambda returns, so the grant below is made while it is in place.
    const Utility::SavingStorage::GivenByTheGame given;
    CustomizationMain::AddItem(id, 1, std::string("map"), Utility::SavePriority::NotImportant);
  };
  platform::Slot<Gameplay::LootSystem::LootHooks>().parseAction = [](const SectionItemBase& item) {
    MainKwipManager::ParseAction(item, Utility::SavePriority::NotImportant, false);
  };
  maps.increaseExperience = &RankAndExperience::RankSystemMain::IncreaseExperience;
  maps.playEnergyPrice = [] {
    // Looked up on every call. The sign is dropped, so a spend of -5 is reported as a price of 5,
    // and without such an event the price is 0.
    const Marketplace::DisposeEvent* spend = Marketplace::CurrencyStorage::Storage().GetEvent("PlayEnergy");
    return spend ? static_cast<int>(std::abs(spend->value)) : 0;
  };
  maps.spendPlayEnergy = [](MapsSystem::MapsHooks::Done launch) {
    Marketplace::CurrencyDisposer::SDisposeCurrencyEvent(
        "PlayEnergy",
        [launch = std::move(launch)](bool spent) {
          // The launch hangs on the outcome of the spend: it runs only when the energy was really
          // taken.
          if (spent) launch();
        },
        0);
  };
  maps.tryUnlockMap = [](const MapsSystem::MapInfo& info, MapsSystem::MapsHooks::Done onSuccess,
                         MapsSystem::MapsHooks::Done /*onFailed*/) {
    Marketplace::MarketItem product;
    product.id = info.id;
    product.itemId = info.itemId;
    product.costType = Marketplace::CostType::soft;
    product.cost = info.OpenCost;
    product.action = info.action;
    // `onSuccess` is captured by copy, so it stays valid even if the purchase ends after this
    // function has returned.
    Marketplace::MarketplaceMain::TryBuyItem(
        product, [onSuccess](const Marketplace::MarketItem&) { onSuccess(); }, {});
  };
}

}  // namespace

void Install() {
  InstallMapHooks();
  using Customization::CustomizationMain;
  // With `false` each worn id is listed once, whatever its count.
  platform::Slot<core::InventoryHooks>() = {
      [] { return CustomizationMain::GetSelectedItems(false); },
      [](const std::string& section) { return CustomizationMain::GetSelectedItems(section, false); }};

  platform::Slot<Customization::CustomizationScreenHooks>() = {
      &Customization::CustomizationUI::Refresh,
      [](const std::string& section) {
        // An open screen is moved to the section; without one the static refresh is called
        // instead.
        if (auto* screen = Customization::CustomizationUI::Instance()) {
          screen->SelectWeapon(section);
        } else {
          Customization::CustomizationUI::Refresh(false);
        }
      },
      [] {
        std::vector<std::string> owned;
        // Without a screen the list stays empty, and `RemoveAndSelectAnother` then has no fallback
        // from the tabs.
        if (const auto* screen = Customization::CustomizationUI::Instance()) {
          for (const SectionFilterBlock* tab : screen->weaponSections) {
            if (!tab) continue;
            const std::vector<std::string> ids = CustomizationMain::GetItems(tab->sectionID, false);
            owned.insert(owned.end(), ids.begin(), ids.end());
          }
        }
        return owned;
      }};

  auto& session = platform::Slot<MultiplierSystem::SessionHooks>();
  session.currentRank = [] { return RankAndExperience::RankSystemMain::CurrentRank(); };
  session.currentExperience = [] { return RankAndExperience::RankSystemMain::CurrentExperience(); };

  // Read before anything of this run is saved, which moves it.
  const auto lastSave = Helpers::ServerTimePinger::LastUpdate();
  // `RunStart` returns a reference into the slot, so this assignment stores the moment for the
  // listener below, which reads it again when a save is replaced.
  Marketplace::CurrencySystemSingltone::RunStart() =
      lastSave ? std::optional(lastSave->dateTime) : std::nullopt;
  Marketplace::CurrencySystemSingltone::CatchUpFrom(Marketplace::CurrencySystemSingltone::RunStart());

  // A replaced save holds other balances, experience and dates; those that it brought have missed the
  // refills since the run began.
  Utility::SavingStorage::OnReplaced().AddListener(nullptr, [] {
    // The currencies are marked dirty before `CatchUpFrom`, because that call refreshes their
    // growth at once and should not work from the balances of the old save.
    Marketplace::CurrencyMain::SetDirty(true);
    RankAndExperience::RankSystemMain::SetDirty();
    Marketplace::MarketplaceMain::ForgetActivations();
    Marketplace::CurrencySystemSingltone::CatchUpFrom(Marketplace::CurrencySystemSingltone::RunStart());
  });
}

}  // namespace economy

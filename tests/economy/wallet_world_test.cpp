/*
 * Runs the game together with its server and checks that catalogue and balance changes survive the
 * trip between them. Each test brings a player to the menu first, since start-up is when the
 * server's catalogue or the saved copy is taken over, and then reads the static stores.
 */
#include "core/save/store/saving_storage.h"
#include "economy/currency/currency_main.h"
#include "economy/market/marketplace_items.h"
#include "platform/scene/scenes.h"
#include "support/world/world_test.h"

namespace {

using Marketplace::CostType;
using Marketplace::CurrencyMain;

/// The shipped game against its server.
struct WalletWorld : support::WorldTest {
  bool InMenu(support::TestPlayer& player, double seconds = 20) {
    // The scene is read through a static call that names no player, so player.Game() comes first
    // at each poll.
    return world.WaitUntil(
        [&] {
          player.Game();
          return platform::Scenes::Current() == "Menu";
        },
        seconds);
  }
  static int Energy() { return CurrencyMain::GetCurrency(CostType::energy); }
};

TEST_F(WalletWorld, APriceChangedInTheServersCatalogueReachesTheGame) {
  // Set before the player is created, so that her first start finds it. The known product takes
  // the new cost and discount, and the discount of 300 is what CalculatedCost returns; the unknown
  // id does not become a product.
  world.Server().SetCatalogue("MarketplaceItems", *platform::Json::Parse(R"({"marketItems": [
      {"id": "case_street", "cost": 333, "discountInfo": "300"}, {"id": "not_sold_here", "cost": 1}]})"));
  support::TestPlayer& ann = world.Player("ann");
  ASSERT_TRUE(InMenu(ann));
  const Marketplace::MarketItem* product = Marketplace::MarketplaceItems::GetBaseProduct("case_street");
  ASSERT_TRUE(product);
  EXPECT_EQ(product->cost, 333);
  EXPECT_EQ(product->CalculatedCost(), 300);
  EXPECT_EQ(Marketplace::MarketplaceItems::GetBaseProduct("not_sold_here"), nullptr);
}

TEST_F(WalletWorld, EnergyGrowsAcrossAStartThatAdoptsTheBackendsCopy) {
  support::TestPlayer& ann = world.Player("ann");
  ASSERT_TRUE(InMenu(ann));
  EXPECT_EQ(Energy(), 8);
  // The backend's copy is as new as this one: the next start adopts it.
  Utility::SavingStorage::Save({"energy", "5"}, Utility::SavePriority::Important, false);
  // Gives the important save time to reach the backend before the game quits.
  world.Wait(2);
  ann.Quit();
  world.Wait(250);
  bool adopted = false;
  // Registered before the restart, as the listener must be in place when the starting game
  // replaces its save.
  world.onLaunch = [&](support::TestPlayer&) {
    Utility::SavingStorage::OnReplaced().AddListener(nullptr, [&] { adopted = true; });
  };
  world.Restart(ann);
  ASSERT_TRUE(InMenu(ann));
  world.Wait(1);
  EXPECT_TRUE(adopted);
  // The adopted 5 and two steps for the 250 s away.
  EXPECT_EQ(Energy(), 7);
}

}  // namespace

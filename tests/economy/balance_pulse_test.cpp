/*
 * Checks that the coin and its count in the menu grow for a moment when the soft currency changes.
 * The test waits for the menu, measures the scales at rest, adds 25 coins, then measures again.
 */
#include <algorithm>
#include <utility>

#include "core/save/store/save_container.h"
#include "economy/currency/currency_main.h"
#include "economy/market/marketplace_items.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "support/world/world_test.h"

namespace {

using Marketplace::CostType;
using Marketplace::CurrencyMain;

struct BalancePulse : support::WorldTest {
  /// The largest scales of the menu's coin and of the count beside it over so long.
  std::pair<float, float> Swell(double seconds) {
    const platform::SceneObject* coin = platform::FindObject("Balances/Coins/CoinsIcon");
    const platform::SceneObject* count = platform::FindObject("Balances/Coins/CoinsValue");
    std::pair<float, float> most{0, 0};
    (void)world.WaitUntil(
        [&] {
          most = {std::max(most.first, coin->LocalScale().x), std::max(most.second, count->LocalScale().x)};
          return false;
        },
        seconds);
    return most;
  }
};

TEST_F(BalancePulse, TheCoinAndItsCountSwellWhenTheBalanceChangesAndOnlyThen) {
  world.Player("ann");
  ASSERT_TRUE(world.WaitUntil([] { return platform::Scenes::Current() == "Menu"; }, 20));
  ASSERT_TRUE(platform::FindObject("Balances/Coins/CoinsIcon"));
  // The wait keeps movement from the menu's opening out of the measurement at rest.
  world.Wait(2);
  EXPECT_EQ(Swell(2), std::pair(1.f, 1.f)) << "a balance that stays as it is leaves the coin alone";
  CurrencyMain::UpdateCurrency(CostType::soft, Marketplace::CurrencyUpdateType::Add, 25,
                               Utility::SavePriority::NotImportant);
  const auto [coin, count] = Swell(1.5);
  EXPECT_GT(coin, 1.2f);
  EXPECT_FLOAT_EQ(count, coin) << "the count swells with the coin";
  // The 1.5 seconds measured above must also be long enough for the scale to return to 1.
  EXPECT_FLOAT_EQ(platform::FindObject("Balances/Coins/CoinsIcon")->LocalScale().x, 1) << "and it settles";
  EXPECT_FLOAT_EQ(platform::FindObject("Balances/Coins/CoinsValue")->LocalScale().x, 1);
}

}  // namespace

#include <algorithm>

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
  /// The largest scale of the menu's coin over so long.
  float Swell(double seconds) {
    const platform::SceneObject* coin = platform::FindObject("Balances/Coins/CoinsIcon");
    float most = 0;
    (void)world.WaitUntil(
        [&] {
          most = std::max(most, coin->LocalScale().x);
          return false;
        },
        seconds);
    return most;
  }
};

TEST_F(BalancePulse, TheCoinSwellsWhenTheBalanceChangesAndOnlyThen) {
  world.Player("ann");
  ASSERT_TRUE(world.WaitUntil([] { return platform::Scenes::Current() == "Menu"; }, 20));
  ASSERT_TRUE(platform::FindObject("Balances/Coins/CoinsIcon"));
  world.Wait(2);
  EXPECT_FLOAT_EQ(Swell(2), 1) << "a balance that stays as it is leaves the coin alone";
  CurrencyMain::UpdateCurrency(CostType::soft, Marketplace::CurrencyUpdateType::Add, 25,
                               Utility::SavePriority::NotImportant);
  EXPECT_GT(Swell(1.5), 1.2f);
  EXPECT_FLOAT_EQ(platform::FindObject("Balances/Coins/CoinsIcon")->LocalScale().x, 1) << "and it settles";
}

}  // namespace

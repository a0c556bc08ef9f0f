/*
 * Plays 1500 random steps of one player's economy and checks rules that must hold throughout. Of
 * ten equally likely draws, four buy, one grants, one equips, one sells, two let time pass and one
 * restarts. ExpectSound then checks balances and worn items, while the purchase branch also
 * compares the state before and after itself. The draws come from one generator with a fixed seed,
 * so adding or reordering a draw changes the rest of the series.
 */
#include <map>
#include <random>
#include <set>

#include "core/data/catalog/total_items_storage.h"
#include "core/save/store/saving_storage.h"
#include "economy/currency/currency_main.h"
#include "economy/currency/currency_system_singltone.h"
#include "economy/inventory/customization_main.h"
#include "economy/main_kwip_manager.h"
#include "economy/market/market_hooks.h"
#include "economy/market/marketplace_items.h"
#include "economy_test.h"
#include "platform/scene/scene_object.h"
#include "support/temp_folder.h"

namespace {

using Customization::CustomizationMain;
using Customization::TotalItemsStorage;
using Marketplace::CostType;
using Marketplace::CurrencyMain;
using Marketplace::MarketItem;

// Holds the folder in a base class so that it exists before EconomyTest, which takes its path; a
// plain member of RandomSeries would be built only after both bases.
struct Folder {
  support::TempFolder folder;
};

/// A long random life of one player on the shipped catalogues: grants, purchases, sales, outfits, restarts
/// and days going by.
struct RandomSeries : Folder, support::EconomyTest {
  RandomSeries() : EconomyTest(folder.Path()) { Start(); }

  void Start() {
    // A purchase that gives nothing is told to the player, as the game's screens are.
    Spawn(R"({"template": "boot/MessageCanvas"})");
    Spawn(R"({"components": {"CurrencySystemSingltone": {}}})");
    Spawn(R"({"components": {"MainKwipManager": {}}})");
    Spawn(R"({"template": "economy/Inventory"})");
    // Answers an advert request at once, with success about half of the time. Start installs it
    // again after each restart.
    platform::Slot<Marketplace::AdsHooks>().showRewarded = [this](const std::function<void(bool)>& result) {
      result(Draw(0, 2) == 0);
      return true;
    };
    Step();
  }

  /// From [low, high). The app's own source starts again with every restart, so the series has its own.
  int Draw(int low, int high) { return std::uniform_int_distribution(low, high - 1)(random); }
  // The list must not be empty, since Draw(0, 0) would ask for a number between 0 and -1. The
  // result refers into the list and is valid no longer than the list is.
  template <class T>
  const T& Any(const std::vector<T>& list) {
    return list[Draw(0, static_cast<int>(list.size()))];
  }

  std::mt19937 random{7};

  static std::map<std::string, std::string> Records() {
    std::map<std::string, std::string> records;
    for (const auto& record : Utility::SavingStorage::Data().saves) records[record.id] = record.info;
    return records;
  }

  // The ASSERT macros need a function returning void and leave only this function, so the caller's
  // loop goes on after a failure.
  static void ExpectSound(const std::string& step) {
    for (const auto& [type, info] : CurrencyMain::CurrenciesInfos()) {
      const int balance = CurrencyMain::GetCurrency(type);
      ASSERT_GE(balance, info.minValue) << step;
      ASSERT_LE(balance, info.Max()) << step;
    }
    // Counts the selected records per section tag: a record with the filters "selected" and "skin"
    // adds one to skin, and a second such record makes 2 and fails.
    std::map<std::string, int> worn;
    for (const auto& record : Utility::SavingStorage::Data().saves) {
      if (std::ranges::count(record.filters, "selected") == 0) continue;
      for (const std::string& tag : record.filters) {
        if (tag != "selected" && tag != "temporary") {
          ASSERT_LE(++worn[tag], 1) << step << ": " << tag;
        }
      }
    }
  }
};

TEST_F(RandomSeries, BalancesStayInTheirLimitsPaymentsAlwaysGrantAndOneItemIsWornPerSection) {
  const std::vector<MarketItem> products = Marketplace::MarketplaceItems::Items();
  std::map<std::string, int> happened;
  for (int step = 0; step < 1500; ++step) {
    const int action = Draw(0, 10);
    std::string what;
    if (action < 4) {
      const MarketItem& product = Any(products);
      what = "buy " + product.id;
      const auto before = Records();
      const int paid = CurrencyMain::GetCurrency(product.costType);
      bool done = false;
      Marketplace::MarketplaceMain::TryBuyItem(
          product, [&](const MarketItem&) { done = true; }, nullptr);
      Wait(0.15);
      // Adverts are left out because they are not paid from a balance. For other products, a lower
      // balance without the done callback means the player paid for nothing.
      const bool charged =
          product.costType != CostType::ad && CurrencyMain::GetCurrency(product.costType) < paid;
      ASSERT_EQ(charged && !done, false) << what;
      happened[done ? "bought" : "refused"] += 1;
      if (done) {
        ASSERT_NE(Records(), before) << what << " was paid and gave nothing";
      }
    } else if (action < 5) {
      SectionItemBase gift;
      // The temporary list lives until the end of this assignment, which copies the string out of
      // the returned reference.
      gift.itemId =
          Any(std::vector<std::string>{"soft", "energy", "case_street", "jacket_neon", "hair_halo"});
      // Draws from -300 to 599, so a grant can also take away, and balances are pushed towards
      // both limits.
      gift.action = "add;" + std::to_string(Draw(-300, 600));
      what = "grant " + gift.itemId + " " + gift.action;
      MainKwipManager::ParseAction(gift, Utility::SavePriority::NotImportant, false);
    } else if (action < 7) {
      const std::vector<std::string> owned = CustomizationMain::GetItems(
          {{"selected"}, {"skin"}, {"hairstyle"}, {"outerwear"}, {"trousers"}, {"shoes"}, {"kit"}}, false);
      // Leaving the step here skips both its count and the check at the end of the loop.
      if (owned.empty()) continue;
      const auto item = TotalItemsStorage::GetItem(Any(owned), true, true);
      if (!item) continue;
      if (action == 5) {
        what = "equip " + item->id;
        ++happened["equip"];
        CustomizationMain::EquipItem(*item, true);
      } else if (item->sellCost > 0) {
        what = "sell " + item->id;
        ++happened["sell"];
        CustomizationMain::RemoveAndSelectAnother(*item);
        CurrencyMain::UpdateCurrency(CostType::soft, Marketplace::CurrencyUpdateType::Add, item->sellCost,
                                     Utility::SavePriority::NotImportant);
      }
    } else if (action < 9) {
      what = "time";
      clock.Advance(Draw(1, 4 * 3600));
      Step();
    } else {
      what = "restart";
      ++happened["restart"];
      Restart(folder.Path());
      Start();
    }
    ExpectSound(std::to_string(step) + " " + what);
  }
  for (const auto& [what, times] : happened) EXPECT_GE(times, 40) << what;
  // The loop above sees only outcomes that occurred at least once, so the size makes sure none is
  // absent: bought, refused, equip, sell and restart.
  EXPECT_EQ(happened.size(), 5);
}

}  // namespace

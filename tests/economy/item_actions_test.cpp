/*
 * Checks how MainKwipManager turns a product's action text, parts separated by semicolons, into
 * changes of the inventory and the wallet. Most tests go through Run, which parses one text and
 * prints the records then in SavingStorage. The others call the manager for finished purchases and
 * finish rewards, where the order of event and grant and the choice between showing and granting
 * matter. Storage is shared between runs within a test, so it is emptied wherever a clean start is
 * needed.
 */
#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/save/store/saving_storage.h"
#include "economy/currency/currency_main.h"
#include "economy/main_kwip_manager.h"
#include "economy_test.h"
#include "platform/scene/app.h"
#include "support/recorder.h"

namespace {

using Marketplace::CostType;
using Utility::SavePriority;
using Utility::SavingStorage;

// Box is the section of boy, cap and the inactive bonus, so one pack action shows how members are
// gathered. The wallet starts at 100 coins.
struct ItemActions : support::EconomyTest {
  ItemActions() {
    Catalogue("TotalItemsStorage", R"({"items": [
        {"id": "soft", "typeInfo": "currency"}, {"id": "boy", "typeInfo": "skin", "belongedSection": ["box", "pack"]},
        {"id": "box", "typeInfo": "lootbox"}, {"id": "pack", "typeInfo": "kit"}, {"id": "cap", "typeInfo": "hairstyle", "belongedSection": ["box"]},
        {"id": "bonus", "typeInfo": "kit", "belongedSection": ["box"], "active": false}]})");
    Catalogue("RouletteStorage",
              R"({"dropItems": [{"id": "d1", "itemId": "cap"}, {"id": "d2", "itemId": "boy"}]})");
    Catalogue("CurrencyStorage", R"({"currencies": [{"type": "soft", "value": 100}]})");
  }

  /// What the action leaves: the records that it wrote, in save order, with their counts.
  static std::string Run(const std::string& itemId, const std::string& action, bool inversed = false) {
    // The text goes into the field that the flag selects, so an inversed run finds the plain
    // action empty. All records are printed, including those of earlier runs in the same test.
    SectionItemBase item;
    item.id = "product";
    item.itemId = itemId;
    (inversed ? item.inversedAction : item.action) = action;
    MainKwipManager::ParseAction(item, SavePriority::NotImportant, inversed);
    std::string records;
    for (const auto& record : SavingStorage::Data().saves) records += record.id + "=" + record.info + " ";
    return records;
  }
};

TEST_F(ItemActions, EachKindOfTextGrantsWhatItSays) {
  struct Case {
    std::string owned, item, action, records;
  };
  // Currency rows start from 100, giving 100 + 250 = 350 and 100 - 30 = 70, with the further words
  // ignored. A pack grants one of each member, whatever the number, and one of itself; a pack
  // without members grants nothing. The word remove counts only in first place. ForPeriod wins
  // over UntilDate: 48 hours from noon on 1/4 is noon on 1/6.
  for (const Case& row : std::vector<Case>{
           {"", "soft", "add;250", "soft=350 "},
           {"", "soft", "add;-30;pack;ForPeriod;if_not_exist;kit_group", "soft=70 "},
           {"", "boy", "add;2", "boy=2 "},
           {"boy", "boy", "add;1;if_not_exist", "boy=1 "},
           {"boy", "boy", "add;1;remove", "boy=2 "},
           {"", "box", "add;7;pack;if_not_exist", "boy=1 cap=1 box=1 bonus=1 "},
           {"", "boy", "add;1;pack", ""},
           {"", "cap", "add;1;48;ForPeriod;UntilDate", "cap_temp=1;1/6/2027 12:00:00 PM "},
           {"", "cap", "add;1;1/4/2027 6:30:00 PM;UntilDate", "cap_temp=1;1/4/2027 6:30:00 PM "},
           {"boy", "boy", "remove;if_exist", ""},
           {"", "boy", "remove;if_exist", ""},
           {"boy", "boy", "nothing", "boy=1 "},
       }) {
    // Each row starts from empty storage. The owned item is written directly as a bare count of 1,
    // so no grant runs before the one under test.
    SavingStorage::RemoveAll();
    if (!row.owned.empty()) SavingStorage::Save({row.owned, "1"}, SavePriority::NoSync, false);
    EXPECT_EQ(Run(row.item, row.action), row.records) << row.action;
  }
}

TEST_F(ItemActions, ADatePassedHandsOnNegativeHours) {
  Run("cap", "add;1;1/3/2027 12:00:00 PM;UntilDate");
  // The date lies one day before the test clock, so the time left is -24 hours; it is not cut off
  // at zero.
  EXPECT_NEAR(Customization::CustomizationMain::TemporaryTimeLeft("cap_temp").seconds, -24 * 3600, 1);
}

TEST_F(ItemActions, RemovalsTakeTheWholeRecord) {
  Run("boy", "add;3");
  // All three copies go at once, since a removal carries no count.
  EXPECT_EQ(Run("boy", "remove", true), "");
  Run("cap", "add;1");
  EXPECT_EQ(Run("cap", "remove;if_exist"), "");
}

TEST_F(ItemActions, AKitGroupGrantsTheOffersThatListTheItem) {
  // Stands in for the lookup of kit offers: boy is listed in pack, other ids in none.
  platform::Slot<MainManagerHooks>().kitOffersOf = [](const std::string& id) {
    return id == "boy" ? std::vector<std::string>{"pack"} : std::vector<std::string>();
  };
  // The 5 is not applied: the item and each offer are granted once. Without offers the item is
  // still granted, and the text needs no number.
  EXPECT_EQ(Run("boy", "add;5;kit_group"), "boy=1 pack=1 ");
  SavingStorage::RemoveAll();
  EXPECT_EQ(Run("cap", "add;kit_group"), "cap=1 ");
}

TEST_F(ItemActions, AMalformedTextIsReportedAndGrantsNothing) {
  for (const auto& [item, action] :
       std::vector<std::pair<std::string, std::string>>{{"soft", "add"},
                                                        {"soft", "add;lots"},
                                                        {"boy", "add;1.5"},
                                                        {"boy", "add;1;soon;ForPeriod"},
                                                        {"boy", "add;1;someday;UntilDate"},
                                                        {"nowhere", "add;1"}}) {
    EXPECT_EQ(Run(item, action), "") << action;
    // TakeErrors is called for every row, so each text has to produce its own report.
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("grants nothing")) << action;
  }
}

TEST_F(ItemActions, TheDailyCaseIsAnnouncedBeforeItIsGranted) {
  // The unary plus turns the captureless lambda into a plain function pointer. It can therefore
  // hold no test state and reports through the static Recorder.
  GlobalEventSystem::ges_Main::AddListener(
      GlobalEventSystem::Keys::kDailyCase, +[](const platform::Args& args) {
        // Adds "owned" if the case is already in the inventory, so the expected note without that
        // word proves the event came before the grant.
        support::Recorder::Note("daily " + std::to_string(*platform::ArgAt<double>(args, 0)) +
                                (Customization::CustomizationMain::ItemExist("daily_case") ? " owned" : ""));
      });
  Catalogue("TotalItemsStorage", R"({"items": [{"id": "daily_case", "typeInfo": "lootbox"}]})");
  Marketplace::MarketItem product;
  product.itemId = "daily_case";
  product.action = "add;1";
  product.activateCooldown = 24;
  MainKwipManager manager;
  manager.PurchaseDone(product);
  EXPECT_EQ(support::Recorder::Take(), "daily 24.000000 ");
  EXPECT_TRUE(Customization::CustomizationMain::ItemExist("daily_case"));
  product.costType = CostType::real;
  product.itemId = "soft";
  // A purchase for real money grants nothing on this path: the coins stay at 100 although the
  // action is still add;1.
  manager.PurchaseDone(product);
  EXPECT_EQ(Marketplace::CurrencyMain::GetCurrency(CostType::soft), 100);
}

TEST_F(ItemActions, AFinishRewardIsShownAndGrantedOnlyWhenAsked) {
  Catalogue("RanksData", R"({"ranks": [{"id": "a"}, {"id": "b", "border": 10}]})");
  // With false as the second argument the reward is only described, so the wallet stays at 100;
  // the next call passes true and makes it 101.
  const auto coins = MainKwipManager::RewardParse({"soft", 150, true}, false);
  ASSERT_TRUE(coins);
  EXPECT_EQ(coins->iconName, "b_coins_big");
  EXPECT_EQ(Marketplace::CurrencyMain::GetCurrency(CostType::soft), 100);
  EXPECT_EQ(MainKwipManager::RewardParse({"soft", 1, false}, true)->displayName, "1 ");
  EXPECT_EQ(Marketplace::CurrencyMain::GetCurrency(CostType::soft), 101);
  MainKwipManager::RewardParse({"boy", 2, false}, true);
  EXPECT_EQ(Customization::CustomizationMain::ItemCount("boy"), 2);
  const auto experience = MainKwipManager::RewardParse({"rank", 12, true}, true);
  // The 12 points exceed the border of 10 for the second rank, yet the icon remains that of the
  // first.
  EXPECT_EQ(experience->iconName, "rangs_0") << "the rank the player holds";
  EXPECT_EQ(experience->displayName, "+12 XP");
  // Bonus is inactive in the catalogue, so no reward comes back even when a grant is asked for.
  EXPECT_FALSE(MainKwipManager::RewardParse({"bonus", 1, true}, true));
}

TEST(ActionsEquivalent, ComparesAllPartsButTheLast) {
  // The word add matches although it stands second in the other list, so position does not count.
  // Lists of different length differ, and with one part each nothing is left to compare, which
  // makes them equal.
  EXPECT_TRUE(MainKwipManager::ActionsEquivalent({"add", "5"}, {"7", "add"}));
  EXPECT_FALSE(MainKwipManager::ActionsEquivalent({"add", "5", "x"}, {"add", "5"}));
  EXPECT_FALSE(MainKwipManager::ActionsEquivalent({"add", "pack", "1"}, {"add", "1", "2"}));
  EXPECT_TRUE(MainKwipManager::ActionsEquivalent({"a"}, {"b"}));
}

}  // namespace

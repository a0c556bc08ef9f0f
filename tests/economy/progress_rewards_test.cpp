/*
 * Checks reward cards that fill towards a requirement, pay a prize when claimed and keep their
 * progress in the save. The fixture loads two small catalogues, and Card spawns a container whose
 * listeners copy its events into the before, after and ready fields. The tests feed progress in,
 * then compare those fields, the save record and what was granted. Cards of one test write the
 * same three fields, so the last event wins.
 */
#include "core/save/store/saving_storage.h"
#include "core/ui/messages/message_manager.h"
#include "economy/currency/currency_main.h"
#include "economy/inventory/customization_main.h"
#include "economy/rewards/progress_container.h"
#include "economy_test.h"
#include "support/temp_folder.h"

namespace RewardsSystem {
namespace {

using Marketplace::CostType;
using Marketplace::CurrencyMain;

// TempFolder comes first because bases are built in the order listed, and EconomyTest is given its
// Path().
struct ProgressRewards : support::TempFolder, support::EconomyTest {
  ProgressRewards() : EconomyTest(Path()) {
    Catalogue("TotalItemsStorage", R"({"items": [
        {"id": "soft", "typeInfo": "currency", "displayName": "Coins", "belongedSection": ["currency"]},
        {"id": "box", "typeInfo": "lootbox", "displayName": "Box", "belongedSection": ["cases"]},
        {"id": "gone", "typeInfo": "other", "active": false}]})");
    Catalogue("RewardsDataBase", R"({"_items": [
        {"id": "runner", "itemId": "box", "action": "add;1", "progressInfo": {"required": 10}},
        {"id": "hidden", "itemId": "gone", "action": "add;1", "progressInfo": {"required": 1}}]})");
    Spawn(R"({"template": "boot/MessageCanvas"})");
    Spawn(R"({"components": {"MainKwipManager": {}}})");
    Step();
  }

  // A card that records what it was told.
  ProgressContainer& Card(const std::string& id) {
    auto& card =
        *Spawn(R"({"components": {"ProgressContainer": {"id": ")" + id + R"("}}})").Get<ProgressContainer>();
    // The listeners are added before the Step below, so what the card reports during that step is
    // recorded too.
    card.progressBeforeUpdate.AddListener(nullptr, [this](float value) { before = value; });
    card.progressAfterUpdate.AddListener(nullptr, [this](float value) { after = value; });
    card.ifReady.AddListener(nullptr, [this](bool value) { ready = value; });
    Step();
    return card;
  }
  static std::string Stored(const std::string& id) {
    const auto record = Utility::SavingStorage::TryGetValue("ed_rp_" + id);
    return record ? record->info : "";
  }

  // -1 lies outside the 0 to 1 range of the bar, so it stands for nothing reported.
  float before = -1, after = -1;
  bool ready = false;
};

TEST_F(ProgressRewards, TheBarFillsToItsRequirementAndNeverBelowNothing) {
  ProgressContainer& card = Card("runner");
  card.UpdateProgress(8);
  // 8 + 5 = 13 is cut to the required 10: before is 8 / 10 = 0.8, after is 10 / 10 = 1, and the
  // record holds 10.
  card.UpdateProgress(5);
  EXPECT_FLOAT_EQ(before, 0.8f);
  EXPECT_FLOAT_EQ(after, 1);
  EXPECT_TRUE(ready);
  EXPECT_EQ(Stored("runner"), "10");

  card.UpdateProgress(-25);
  EXPECT_FLOAT_EQ(after, 0);
  EXPECT_FALSE(ready);
  EXPECT_EQ(Stored("runner"), "0");
}

TEST_F(ProgressRewards, AClaimGrantsThePrizeShowsItAndEmptiesTheBar) {
  ProgressContainer& card = Card("runner");
  card.UpdateProgress(9);
  card.TryGetReward();
  EXPECT_EQ(Customization::CustomizationMain::ItemCount("box"), 0);
  EXPECT_EQ(UI::Messages::MessageManager::MessageObject(), nullptr);

  card.UpdateProgress(1);
  card.TryGetReward();
  Wait(0.5);
  EXPECT_EQ(Customization::CustomizationMain::ItemCount("box"), 1);
  EXPECT_TRUE(UI::Messages::MessageManager::MessageObject());
  EXPECT_FALSE(ready);
  EXPECT_FLOAT_EQ(after, 0);
  EXPECT_EQ(Stored("runner"), "0");
}

TEST_F(ProgressRewards, TheProgressOutlivesARestartAndARewardWithoutAnActiveItemIgnoresEverything) {
  Card("runner").UpdateProgress(4);
  ProgressContainer& hidden = Card("hidden");
  // The runner card has already written 0.4 here; the reset lets the test see that the hidden
  // card, whose item is inactive, reports nothing.
  after = -1;
  hidden.UpdateProgress(1);
  hidden.TryGetReward();
  EXPECT_FLOAT_EQ(after, -1);
  EXPECT_EQ(Stored("hidden"), "");

  Step();
  Restart(Path());
  Spawn(R"({"template": "boot/MessageCanvas"})");
  Card("runner");
  // 4 / 10 is read back from the folder both runs share, and with no new progress the two values
  // are equal.
  EXPECT_FLOAT_EQ(after, 0.4f);
  EXPECT_FLOAT_EQ(before, 0.4f);
}

TEST_F(ProgressRewards, TheServersCopyChangesThePrizeButNotTheRequirement) {
  auto& storage = *SortedScriptable::GetStorage<RewardsDataBase>();
  storage.CompareLocalAndRemoteData(SortedScriptable::ParseStorage("RewardsDataBase", R"({"_items": [
      {"id": "runner", "itemId": "soft", "action": "add;70", "progressInfo": {"required": 1}},
      {"id": "new", "itemId": "soft", "action": "add;1"}]})"));
  ProgressContainer& card = Card("runner");
  card.UpdateProgress(1);
  card.TryGetReward();
  EXPECT_FALSE(ready);
  // The remote copy asks for 1, yet the local 10 stays in force: 1 was not enough above, while 1 +
  // 9 = 10 is. The prize does follow the remote copy, 70 coins instead of a box.
  card.UpdateProgress(9);
  const int coins = CurrencyMain::GetCurrency(CostType::soft);
  card.TryGetReward();
  EXPECT_EQ(CurrencyMain::GetCurrency(CostType::soft), coins + 70);
  // runner and hidden remain; the remote entry "new" is not added.
  EXPECT_EQ(RewardsDataBase::Items().size(), 2u);
}

}  // namespace
}  // namespace RewardsSystem

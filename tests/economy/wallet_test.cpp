/*
 * Pins down how currency balances are limited, saved, merged with server data and refilled over
 * time. Wallet installs a small catalogue in which the limits and refill rules are easy to add up
 * by hand, and its tests work on CurrencyMain and the save directly. Growth adds a data folder
 * that outlives a restart and a component that runs the refills, so its tests can move the clock
 * between runs, across a pause or frame by frame. A balance passes through the save as text, which
 * is why many checks read both the number and the saved record.
 */
#include <limits>

#include "core/app/server_time_pinger.h"
#include "core/events/data_bus/data_manager.h"
#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/save/store/saving_storage.h"
#include "economy/currency/currency_main.h"
#include "economy/currency/currency_system_singltone.h"
#include "economy/inventory/customization_main.h"
#include "economy_test.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "support/temp_folder.h"

namespace Marketplace {
namespace {

using Utility::SavePriority;
using Utility::SavingStorage;

constexpr auto kAdd = CurrencyUpdateType::Add;
constexpr auto kReplace = CurrencyUpdateType::Replace;
constexpr auto kLocal = SavePriority::NoSync;

// The catalogue order matters: energy is at index 1, and its rules are slow, fast and here, in
// that order. Soft has no maximum and real is not listed, which gives the tests their two special
// cases. The item "ad_unlim" carries the name of its currency followed by "_unlim".
struct Wallet : support::EconomyTest {
  explicit Wallet(std::string folder = {}) : EconomyTest(std::move(folder)) {
    Catalogue("CurrencyStorage", R"({"currencies": [
        {"type": "soft", "value": 100},
        {"type": "energy", "value": 8, "maxValue": 10, "changes": [
            {"id": "slow", "cooldown": 60, "growth": 1}, {"id": "fast", "cooldown": 10, "growth": 1},
            {"id": "here", "cooldown": 30, "growth": 1, "updateOnlyInGame": true}]},
        {"type": "ad", "value": 5, "minValue": 2, "maxValue": 6}]})");
    Catalogue("TotalItemsStorage", R"({"items": [{"id": "ad_unlim", "typeInfo": "other"}]})");
  }

  // Returns "none" when there is no record, which keeps an unsaved balance apart from a saved "0".
  static std::string Saved(std::string_view id) {
    const auto record = SavingStorage::TryGetValue(id);
    return record ? record->info : "none";
  }
};

TEST_F(Wallet, BalancesStartAtTheirStartValueAndStayWithinTheirLimits) {
  EXPECT_EQ(CurrencyMain::GetCurrency(CostType::soft), 100);
  EXPECT_EQ(CurrencyMain::GetCurrency(CostType::real), 0);
  // Reading a balance does not write it: the start value of 100 has left no record.
  EXPECT_EQ(Saved("soft"), "none");
  struct Case {
    CostType type;
    CurrencyUpdateType kind;
    std::int64_t value;
    int balance;
  };
  // The rows run in order on the same wallet, so each starts from what the previous ones left.
  // Soft goes 100 - 500, held at 0, then up to the 32-bit maximum, where one more changes nothing,
  // then to 40. Energy is held at 10 and then drops to 7; ad would reach 5 - 10 = -5 and stops at
  // its minimum of 2.
  for (const Case& step :
       std::vector<Case>{{CostType::soft, kAdd, -500, 0},
                         {CostType::soft, kAdd, std::numeric_limits<std::int32_t>::max(),
                          std::numeric_limits<std::int32_t>::max()},
                         {CostType::soft, kAdd, 1, std::numeric_limits<std::int32_t>::max()},
                         {CostType::soft, kReplace, 40, 40},
                         {CostType::energy, kReplace, 99, 10},
                         {CostType::energy, kAdd, -3, 7},
                         {CostType::ad, kAdd, -10, 2}}) {
    CurrencyMain::UpdateCurrency(step.type, step.kind, step.value, SavePriority::NotImportant);
    EXPECT_EQ(CurrencyMain::GetCurrency(step.type), step.balance);
    EXPECT_EQ(Saved(platform::EnumName(step.type)), std::to_string(step.balance));
  }
  // CheckUpdate refuses what UpdateCurrency would cut to the limit. Energy stands at 7 of 10, so 3
  // fits and 4 does not; soft stands at 40, so taking 41 or adding the 32-bit maximum is refused.
  EXPECT_TRUE(CurrencyMain::CheckUpdate(CostType::energy, 3));
  EXPECT_FALSE(CurrencyMain::CheckUpdate(CostType::energy, 4));
  EXPECT_FALSE(CurrencyMain::CheckUpdate(CostType::soft, -41));
  EXPECT_FALSE(CurrencyMain::CheckUpdate(CostType::soft, std::numeric_limits<std::int32_t>::max()));

  // A currency outside the catalogue still has its change saved, but its balance goes on reading
  // as 0.
  CurrencyMain::UpdateCurrency(CostType::real, kAdd, 7, SavePriority::NotImportant);
  EXPECT_EQ(Saved("real"), "7");
  EXPECT_EQ(CurrencyMain::GetCurrency(CostType::real), 0);
}

TEST_F(Wallet, TheUnlimitedItemReadsAsTheMaximumAndSpendsFromIt) {
  CurrencyMain::UpdateCurrency(CostType::ad, kReplace, 3, SavePriority::NotImportant);
  Customization::CustomizationMain::AddItem("ad_unlim", 1, "other", SavePriority::NotImportant);
  // The item was added through the inventory, so the currencies are told to work out their
  // balances again. The same is needed after the item is removed.
  CurrencyMain::SetDirty(true);
  EXPECT_EQ(CurrencyMain::GetCurrency(CostType::ad), 6);
  // The spending starts from the maximum, not from the saved 3: 6 - 1 = 5 is saved, although the
  // balance still reads 6 while the item is owned. The 5 appears once the item is gone.
  CurrencyMain::UpdateCurrency(CostType::ad, kAdd, -1, SavePriority::NotImportant);
  EXPECT_EQ(CurrencyMain::GetCurrency(CostType::ad), 6);
  Customization::CustomizationMain::RemoveItem("ad_unlim");
  CurrencyMain::SetDirty(true);
  EXPECT_EQ(CurrencyMain::GetCurrency(CostType::ad), 5);
}

TEST_F(Wallet, AnUnlimitedCurrencyWithoutAMaximumKeepsItsSavedBalance) {
  // Replaces the fixture's item list, because soft has no maximum and needs an item of its own.
  Catalogue("TotalItemsStorage", R"({"items": [{"id": "soft_unlim", "typeInfo": "other"}]})");
  CurrencyMain::UpdateCurrency(CostType::soft, kReplace, 70, SavePriority::NotImportant);
  Customization::CustomizationMain::AddItem("soft_unlim", 1, "other", SavePriority::NotImportant);
  CurrencyMain::SetDirty(true);
  EXPECT_EQ(CurrencyMain::GetCurrency(CostType::soft), std::numeric_limits<std::int32_t>::max());
  // With no maximum to spend from, the change is dropped: 70 stays saved, not 50.
  CurrencyMain::UpdateCurrency(CostType::soft, kAdd, -20, SavePriority::NotImportant);
  EXPECT_EQ(Saved("soft"), "70");
}

TEST_F(Wallet, AReplacedSaveIsReadAgain) {
  CurrencyMain::UpdateCurrency(CostType::soft, kReplace, 40, SavePriority::NotImportant);
  EXPECT_EQ(CurrencyMain::GetCurrency(CostType::soft), 40);
  // The whole save is swapped without going through CurrencyMain and without SetDirty, and the
  // next read must still give 900, not the 40 read before.
  Utility::TotalContainer other;
  other.saves.push_back({"soft", "900"});
  SavingStorage::SaveTotal(other, kLocal);
  EXPECT_EQ(CurrencyMain::GetCurrency(CostType::soft), 900);
}

TEST_F(Wallet, ABalanceThatIsNoNumberIsReportedAndLeftAlone) {
  // The text cannot be read as a number, so the balance falls back to the start value of 100 and
  // the error quotes the text.
  SavingStorage::Save({"soft", "lots"}, kLocal, false);
  EXPECT_EQ(CurrencyMain::GetCurrency(CostType::soft), 100);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("\"lots\""));
}

TEST_F(Wallet, TheServerChangesLimitsStartValuesRulesAndEventAmountsOnly) {
  auto& storage = CurrencyStorage::Storage();
  // The fixture's catalogue has no events, so the one to be changed is put in by hand.
  storage.disposeEvents = {{.id = "PlayEnergy", .value = -1}};
  const auto remote = SortedScriptable::ParseStorage("CurrencyStorage", R"({
      "currencies": [{"type": "energy", "value": 3, "sortId": 9, "maxValue": 20,
                      "changes": [{"id": "slow", "cooldown": 5, "growth": 2}, {"id": "fast", "cooldown": 0},
                                  {"id": "new", "growth": 9}]},
                     {"type": "real", "value": 50}],
      "disposeEvents": [{"id": "PlayEnergy", "value": -2, "currencyType": "soft"}]})");
  storage.CompareLocalAndRemoteData(remote);
  const CurrencyInfo& energy = storage.currencies[1];
  EXPECT_EQ(energy.value, 3);
  EXPECT_EQ(energy.maxValue, 20);
  // The server sent 9, but the order is not among the values it may change, so the local 0 stays.
  EXPECT_EQ(energy.sortId, 0);
  EXPECT_EQ(energy.changes[0].cooldown, 5);
  EXPECT_EQ(energy.changes[0].growth, 2);
  // Still three rules: the unknown rule "new" is not added. The cooldown of 0 for fast is turned
  // down with an error and 10 stays. In the same way the unknown currency "real" leaves the list
  // at three.
  EXPECT_EQ(energy.changes.size(), 3);
  EXPECT_EQ(energy.changes[1].cooldown, 10);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("refill fast has no time between its steps"));
  EXPECT_EQ(storage.currencies.size(), 3);
  EXPECT_EQ(storage.disposeEvents[0].value, -2);
  // The event takes over its currency type along with its amount.
  EXPECT_EQ(storage.disposeEvents[0].currencyType, CostType::soft);
}

// A base class of its own because bases are built in the order they are listed: the folder then
// exists before Wallet receives its path, and is destroyed after Wallet. As a plain member of
// Growth it would be built too late.
struct Folder {
  support::TempFolder folder;
};

/// The refills, across restarts on a data folder.
struct Growth : Folder, Wallet {
  Growth() : Wallet(folder.Path()) {}

  // The refills run in this component, so nothing grows until Play() has been called, and a
  // restarted game needs the call again.
  void Play() { platform::SceneObject::Create("Wallets").Add<CurrencySystemSingltone>(); }
  static int Energy() { return CurrencyMain::GetCurrency(CostType::energy); }
};

TEST_F(Growth, EveryRuleCatchesUpFromTheLastSaveBeforeTheRun) {
  // Starts from 0 so that the growth has room, and leaves a save from which the time away is
  // measured. Play() has not been called yet, so nothing grows in this first run.
  CurrencyMain::UpdateCurrency(CostType::energy, kReplace, 0, SavePriority::NotImportant);
  Step();
  clock.Advance(150);
  Restart(folder.Path());
  Play();
  Step(2);
  // 150 s away: 2 of the slow rule and 15 of the fast one, which the maximum holds at 10 in all; none from
  // the rule that counts only time in the game.
  EXPECT_EQ(Energy(), 10);
  CurrencyMain::UpdateCurrency(CostType::energy, kReplace, 0, SavePriority::NotImportant);
  Wait(10);
  EXPECT_EQ(Energy(), 1);  // The fast rule is due again; the slow one had 30 s left.
  // 35 s have now passed since the balance was set to 0. The fast rule came due at 10, 20 and 30
  // s, the slow one at 30 s and the rule for time in the game at 30 s, which makes 3 + 1 + 1.
  Wait(25);
  EXPECT_EQ(Energy(), 3 + 1 + 1);
}

TEST_F(Growth, TheCountdownIsPublishedWhileAStepStillFitsAndBalancesAtMostOnceASecond) {
  // Records what is published under its id: a balance arrives as a number, a countdown as text.
  // The two labels below listen to the currency "energy" and to the rule "slow".
  struct Label : DataManagingSystem::DataChangeResiever {
    void DataChanged(float value) override { floats.push_back(value); }
    void DataChanged(const std::string& text) override { texts.push_back(text); }
    std::vector<float> floats;
    std::vector<std::string> texts;
  };
  Play();
  auto& balance =
      platform::SceneObject::Create("Balance").Add<Label>([](Label& label) { label.id = "energy"; });
  auto& countdown =
      platform::SceneObject::Create("Countdown").Add<Label>([](Label& label) { label.id = "slow"; });
  Wait(2.5);
  // One value at the start and one after each full second, not one per frame.
  EXPECT_EQ(balance.floats.size(), 3);
  // 60 s less the 2.5 s waited leaves 57.5, which reads as 00:57.
  EXPECT_EQ(countdown.texts.back(), "00:57");
  // At the maximum of 10 no further step fits, so no new countdown text may arrive during the next
  // second.
  CurrencyMain::UpdateCurrency(CostType::energy, kReplace, 10, SavePriority::NotImportant);
  const std::size_t shown = countdown.texts.size();
  Wait(1);
  EXPECT_EQ(countdown.texts.size(), shown);
}

TEST_F(Growth, AResumeCatchesUpForThePausedTimeOnce) {
  Play();
  Step();
  CurrencyMain::UpdateCurrency(CostType::energy, kReplace, 0, SavePriority::NotImportant);
  GlobalEventSystem::ges_Main::Call(GlobalEventSystem::Keys::kAplicationPaused, {true});
  // Moves the clock without running frames, as when the game is suspended. 65 s hold one slow step
  // and six fast ones; the rule for time in the game adds nothing. The second Step must not count
  // the same 65 s again.
  clock.Advance(65);
  GlobalEventSystem::ges_Main::Call(GlobalEventSystem::Keys::kAplicationPaused, {false});
  Step();
  EXPECT_EQ(Energy(), 1 + 6);
  Step();
  EXPECT_EQ(Energy(), 7);
}

TEST_F(Growth, TimeCountedBeforeAPauseStillCountsAfterIt) {
  Play();
  Step();
  // Reads the slow rule's timer afresh at each call. The timer counts up from 0 and goes on when
  // the balance is full: the fast rule has brought energy from 8 to 10 by 20 s, yet 30 is expected
  // after 30 s.
  const auto slow = [] { return CurrencyMain::CurrenciesInfos().at(CostType::energy).changes[0].timer; };
  Wait(30);
  EXPECT_NEAR(slow(), 30, 0.1);
  // Five seconds away, and then five more during which frames went on in the background: each counts once.
  for (const bool framesInTheBackground : {false, true}) {
    GlobalEventSystem::ges_Main::Call(GlobalEventSystem::Keys::kAplicationPaused, {true});
    // Wait runs frames during the pause, while Advance only moves the clock. If both those frames
    // and the resume counted the second pause, the timer would end at 45 instead of 40.
    if (framesInTheBackground) {
      Wait(5);
    } else {
      clock.Advance(5);
    }
    GlobalEventSystem::ges_Main::Call(GlobalEventSystem::Keys::kAplicationPaused, {false});
    Step();
  }
  EXPECT_NEAR(slow(), 40, 0.1);
}

TEST_F(Growth, ABalanceThatAReplacedSaveBringsCatchesUpFromTheStartOfTheRun) {
  CurrencyMain::UpdateCurrency(CostType::energy, kReplace, 0, SavePriority::NotImportant);
  Step();
  clock.Advance(60);
  Restart(folder.Path());
  Play();
  Step();
  EXPECT_EQ(Energy(), 7);  // One of the slow rule and six of the fast one.
  // The adopted balance of 2 has not had the growth for the minute away, so the seven steps
  // counted from the start of the run are added to it: 2 + 7 = 9.
  Utility::TotalContainer adopted;
  adopted.saves.push_back({"energy", "2"});
  SavingStorage::SaveTotal(adopted, kLocal);
  Step();
  EXPECT_EQ(Energy(), 9);
}

}  // namespace
}  // namespace Marketplace

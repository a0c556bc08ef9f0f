/*
 * Tests events that take or give currency: whether the balance allows them, what amount is
 * applied, and which market pack is offered when it does not. Small catalogues replace the shipped
 * ones, and a screen that only notes offers stands in for the market. Events are run through the
 * static calls, through a component that watches its selected event, and through the hook that a
 * map launch uses. Each path must leave the balance untouched when it falls short.
 */
#include "economy/currency/currency_disposer.h"

#include "core/log/debugger.h"
#include "core/ui/messages/info_pop_up.h"
#include "core/ui/messages/message_manager.h"
#include "economy/currency/currency_main.h"
#include "economy/market/marketplace_ui.h"
#include "economy_test.h"
#include "gameplay/maps/maps_hooks.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Marketplace {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::IsEmpty;

/// A market screen that notes the offers that reach it instead of showing them.
class OfferingScreen : public MarketplaceUI {
 public:
  static void Describe(platform::Type<OfferingScreen>& type) { type.Base<MarketplaceUI>(); }
  // Neither delegate is called, so an offer stays unanswered and the balance cannot change through
  // it.
  void TryBuyItem(const MarketItem& info, MarketplaceDelegate, MarketplaceDelegate,
                  const platform::Args& messageParameters) override {
    // The message arguments hold the item at 0 and the text at 1. A missing one is noted as "-".
    const std::string* text = platform::ArgAt<std::string>(messageParameters, 1);
    const SectionItem* item = platform::ArgAt<SectionItem>(messageParameters, 0);
    offers.push_back(info.id + " " + (item ? item->id : "-") + " " + (text ? *text : "-"));
  }
  std::vector<std::string> offers;
};

VELTO_COMPONENT(OfferingScreen);

struct Disposer : support::EconomyTest {
  // The catalogues are set in the constructor, before a test makes the storages read them.
  Disposer() {
    Catalogue("CurrencyStorage", R"({"currencies": [
        {"type": "soft", "value": 100},
        {"type": "energy", "value": 3, "maxValue": 10}],
      "disposeEvents": [
        {"id": "Run", "currencyType": "energy", "value": -5},
        {"id": "Gift", "currencyType": "energy", "value": 8},
        {"id": "Fraction", "currencyType": "soft", "value": -2.5},
        {"id": "PerMetre", "currencyType": "soft", "parameterInfluence": "multiply", "value": -1},
        {"id": "Fill", "currencyType": "energy", "updateType": "Replace", "value": 10},
        {"id": "Overfill", "currencyType": "energy", "updateType": "Replace", "value": 12}]})");
    // Links the market packs to the currencies: a pack names an item, and the item's id is the
    // currency's name.
    Catalogue("TotalItemsStorage", R"({"items": [
        {"id": "energy", "typeInfo": "currency"}, {"id": "soft", "typeInfo": "currency"}]})");
    Catalogue("MarketplaceItems", R"({"marketItems": [
        {"id": "energy_small", "itemId": "energy", "action": "add;2"},
        {"id": "energy_big", "itemId": "energy", "sortID": 1, "action": "add;10"},
        {"id": "coins", "itemId": "soft", "sortID": 2, "action": "add;50"}]})");
  }

  // The step lets the spawned screen start, so that offers made afterwards can reach it.
  OfferingScreen& Screen() {
    auto& object = Spawn(R"({"components": {"OfferingScreen": {"updateOnStart": false}}})");
    Step();
    return *object.Get<OfferingScreen>();
  }

  static int Energy() { return CurrencyMain::GetCurrency(CostType::energy); }
  static int Coins() { return CurrencyMain::GetCurrency(CostType::soft); }
};

TEST_F(Disposer, AShortBalanceChangesNothingAndOffersThePackThatFits) {
  OfferingScreen& screen = Screen();
  std::vector<bool> results;
  const auto note = [&](bool ok) { results.push_back(ok); };

  // Run needs 5 energy and only 3 are there. The check alone makes the same offer as the full
  // call, so two offers are noted.
  EXPECT_FALSE(CurrencyDisposer::SDisposeCurrencyEvent("Run", note, 0));
  EXPECT_FALSE(CurrencyDisposer::CheckDisposeCurrency(*CurrencyStorage::Storage().GetEvent("Run"), note));
  EXPECT_EQ(Energy(), 3);
  // A cost's need is negative, so the first pack of its currency is offered.
  EXPECT_THAT(screen.offers, ElementsAre("energy_small energy Not enough energy : 3/5",
                                         "energy_small energy Not enough energy : 3/5"));

  // A gain above the limit is short in the same way.
  EXPECT_FALSE(CurrencyDisposer::SDisposeCurrencyEvent("Gift", note, 0));
  // Gift would make 3 + 8 = 11 and Overfill sets 12, both above the limit of 10.
  EXPECT_FALSE(CurrencyDisposer::SDisposeCurrencyEvent("Overfill", note, 0));
  EXPECT_EQ(Energy(), 3);
  // The callback hears of each refusal once, from the check as well as from the calls.
  EXPECT_THAT(results, ElementsAre(false, false, false, false));
  EXPECT_EQ(screen.offers.size(), 4u);
}

TEST_F(Disposer, AnAffordableEventAppliesItsTruncatedAmountOnce) {
  struct Case {
    const char* id;
    float parameter;
    int energy;
    int coins;
  };
  // The rows build on each other. Fraction truncates -2.5 to -2, giving 98 coins; PerMetre makes
  // -1 * 2.7 = -2.7, again -2, giving 96; at parameter 0 it takes nothing. Fill sets energy to 10,
  // and Run then leaves 5. An unknown event changes nothing and still reports success.
  for (const Case& step : std::vector<Case>{{"Fraction", 0, 3, 98},
                                            {"PerMetre", 2.7f, 3, 96},
                                            {"PerMetre", 0, 3, 96},
                                            {"Fill", 0, 10, 96},
                                            {"Run", 0, 5, 96},
                                            {"NoSuchEvent", 0, 5, 96}}) {
    int calls = 0;
    EXPECT_TRUE(CurrencyDisposer::SDisposeCurrencyEvent(
        step.id, [&](bool ok) { calls += ok ? 1 : 100; }, step.parameter))
        << step.id;
    EXPECT_EQ(calls, 1) << step.id;
    EXPECT_EQ(Energy(), step.energy) << step.id;
    EXPECT_EQ(Coins(), step.coins) << step.id;
  }
}

TEST_F(Disposer, AMultipliedCostIsCheckedAtTheAmountThatItWillApply) {
  OfferingScreen& screen = Screen();
  // Its check at parameter 0 passes, but 150 coins cannot be taken from 100.
  EXPECT_TRUE(CurrencyDisposer::CheckDisposeCurrency(*CurrencyStorage::Storage().GetEvent("PerMetre"), {}));
  // The parameter makes the cost 1 * 150, and the offer's text names that amount.
  EXPECT_FALSE(CurrencyDisposer::SDisposeCurrencyEvent("PerMetre", {}, 150));
  EXPECT_EQ(Coins(), 100);
  EXPECT_THAT(screen.offers, ElementsAre("coins soft Not enough money : 100/150"));
}

TEST_F(Disposer, WithoutAMarketScreenOrAPackNoOfferIsMade) {
  // With no screen spawned yet, the call fails in the same way and has nowhere to show an offer.
  EXPECT_FALSE(CurrencyDisposer::SDisposeCurrencyEvent("Run", {}, 0));
  Catalogue("MarketplaceItems", R"({"marketItems": []})");
  // The restart brings up a new app on the replaced catalogue, which now has no packs. Objects
  // spawned before it have to be spawned again.
  Restart({});
  // The message shown in place of an offer needs this canvas.
  Spawn(R"({"template": "boot/MessageCanvas"})");
  OfferingScreen& screen = Screen();
  EXPECT_FALSE(CurrencyDisposer::SDisposeCurrencyEvent("Run", {}, 0));
  EXPECT_THAT(screen.offers, IsEmpty());
  // Without a pack the player is told that none can be had.
  ASSERT_NE(UI::Messages::MessageManager::MessageObject(), nullptr);
  EXPECT_EQ(UI::Messages::MessageManager::MessageObject()->headerField->text, "Not enough energy!");
}

TEST_F(Disposer, TheComponentWatchesItsEventAndReportsWhatItApplied) {
  Screen();
  auto& object = Spawn(R"({"components": {"CurrencyDisposer": {
      "selectedEventId": "Run", "checkInUpdate": true, "onDisposeCheckedInfo": {"format": "{0} {1} {2}/{3}"}}}})");
  auto& disposer = *object.Get<CurrencyDisposer>();
  std::vector<bool> checks;
  std::vector<std::string> infos;
  std::vector<float> applied;
  // The listeners are added before the first step, so they hear the first check too.
  disposer.onDisposeChecked.AddListener(nullptr, [&](bool ok) { checks.push_back(ok); });
  disposer.onDisposeCheckedInfo.action.AddListener(nullptr,
                                                   [&](const std::string& text) { infos.push_back(text); });
  disposer.onDispose.AddListener(nullptr, [&](float amount) { applied.push_back(amount); });
  Step(3);
  // Three frames give one entry: the outcome is reported when it changes, while the info text is
  // repeated as long as the balance is short.
  EXPECT_THAT(checks, ElementsAre(false));
  EXPECT_GE(infos.size(), 3u);
  // The format's places are the currency's name, the 5 needed, the balance of 3 and the limit of
  // 10.
  EXPECT_THAT(infos, Each(Eq("Energy 5 3/10")));
  const std::size_t whileShort = infos.size();

  // 3 + 4 = 7 covers the cost of 5, so the outcome turns to true and the info texts stop.
  CurrencyMain::UpdateCurrency(CostType::energy, CurrencyUpdateType::Add, 4, Utility::SavePriority::NoSync);
  Step(2);
  EXPECT_THAT(checks, ElementsAre(false, true));
  EXPECT_EQ(infos.size(), whileShort);
  disposer.DisposeSeleceted();
  EXPECT_THAT(applied, ElementsAre(-5));
  // Disposing applied -5 to the 7.
  EXPECT_EQ(Energy(), 2);

  // A new selection is looked up again.
  disposer.SelectEvent("Gift");
  Step();
  EXPECT_THAT(checks, ElementsAre(false, true));
  disposer.DisposeSeleceted();
  EXPECT_THAT(applied, ElementsAre(-5, 8));
  EXPECT_EQ(Energy(), 10);
}

TEST_F(Disposer, ALaunchTakesItsEnergyOrOffersARefillInstead) {
  // One energy is enough for a single launch at a cost of 1.
  Catalogue("CurrencyStorage", R"({"currencies": [{"type": "energy", "value": 1, "maxValue": 10}],
      "disposeEvents": [{"id": "PlayEnergy", "currencyType": "energy", "value": -1}]})");
  // The app is started again so that it reads the catalogue set just above.
  Restart({});
  OfferingScreen& screen = Screen();
  int launches = 0;
  const auto launch = [&] { ++launches; };
  platform::Slot<MapsSystem::MapsHooks>().spendPlayEnergy(launch);
  // The first call takes the last energy and launches. The second finds 0 of 1, so its launch is
  // not run and a pack is offered instead.
  platform::Slot<MapsSystem::MapsHooks>().spendPlayEnergy(launch);
  EXPECT_EQ(launches, 1);
  EXPECT_EQ(Energy(), 0);
  EXPECT_THAT(screen.offers, ElementsAre("energy_small energy Not enough energy : 0/1"));
}

}  // namespace
}  // namespace Marketplace

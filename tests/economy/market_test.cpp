/*
 * Checks the market's rules without its screen: prices and discounts, payment, the choice of a
 * currency pack, the merge with server data, and cooldowns. Tests buy through MarketplaceMain and
 * wait, as the outcome arrives through callbacks and registered listeners that write to the
 * Recorder; its text then proves both the result and the order. The wallet, the catalogue and the
 * saved activation dates are shared, so later purchases in a test depend on earlier ones. The last
 * test passes products to a discount badge and reads its texts.
 */
#include "core/save/store/saving_storage.h"
#include "core/ui/messages/info_pop_up.h"
#include "core/ui/messages/message_manager.h"
#include "economy/currency/currency_main.h"
#include "economy/market/discount_ui.h"
#include "economy/market/market_hooks.h"
#include "economy/market/marketplace_items.h"
#include "economy/market/marketplace_main.h"
#include "economy_test.h"
#include "platform/scene/preferences.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/ui/text.h"
#include "support/recorder.h"

namespace Marketplace {
namespace {

using support::Recorder;
using Utility::SavePriority;

// The wallet starts with 10 coins and 3 energy. Among the coin packs p200 sorts before p100, and
// the largest, gone, sells an item that the catalogue does not have.
struct Market : support::EconomyTest {
  Market() {
    Catalogue("CurrencyStorage",
              R"({"currencies": [{"type": "soft", "value": 10}, {"type": "energy", "value": 3}]})");
    Catalogue("TotalItemsStorage",
              R"({"items": [{"id": "soft", "typeInfo": "currency", "description": "Coins"},
        {"id": "energy", "typeInfo": "currency"}, {"id": "hat", "typeInfo": "hairstyle"}, {"id": "old", "typeInfo": "currency", "active": false}]})");
    Catalogue("MarketplaceItems", R"({"marketItems": [
        {"id": "p50", "itemId": "soft", "action": "add;50", "sortID": 3},
        {"id": "p200", "itemId": "soft", "action": "add;200", "sortID": 4, "activateCooldown": 8},
        {"id": "p100", "itemId": "soft", "action": "add;100", "sortID": 5},
        {"id": "gone", "itemId": "old_soft", "action": "add;900", "sortID": 6},
        {"id": "e5", "itemId": "energy", "action": "add;5", "sortID": 7},
        {"id": "hat", "itemId": "hat", "cost": 8, "activateCooldown": 24,
         "itemVariations": [{"id": "hat_video", "itemId": "hat", "costType": "ad"}]},
        {"id": "a_hat", "itemId": "hat", "cost": 1}, {"id": "b_hat", "itemId": "hat", "cost": 2}]})");
  }

  // Builds a product that is not in the catalogue, with the id thing and the hat as its item, so a
  // test can choose price and discount freely.
  static MarketItem Product(CostType type, int cost, std::string discount = {}) {
    MarketItem product;
    product.id = "thing";
    product.itemId = "hat";
    product.costType = type;
    product.cost = cost;
    product.discountInfo = std::move(discount);
    return product;
  }

  /// Buys, and waits for the outcome.
  void Buy(const MarketItem& product, const std::string& who = "") {
    // The callbacks copy the prefix, because they may run later than this call, during the wait.
    MarketplaceMain::TryBuyItem(
        product, [who](const MarketItem& item) { Recorder::Note(who + "got " + item.id); },
        [who](const MarketItem& item) { Recorder::Note(who + "lost " + item.id); });
    Wait(0.2);
  }

  static int Soft() { return CurrencyMain::GetCurrency(CostType::soft); }
};

TEST_F(Market, PricesAndDiscounts) {
  struct Case {
    CostType type;
    int cost;
    std::string discount;
    bool discounted;
    float price;
    std::string text;
  };
  // A discount counts if its text is a number below the cost: 150 against 200 does, while free, an
  // equal 200 and 9.7 against 5 do not. A price may be fractional, as 9.7 of energy. An ad has no
  // price text, and real money reads Unavailable here although its cost is 99.
  for (const Case& row : std::vector<Case>{{CostType::soft, 200, "", false, 200, "200"},
                                           {CostType::soft, 200, "150", true, 150, "150"},
                                           {CostType::soft, 200, "free", false, 200, "200"},
                                           {CostType::energy, 10, "9.7", true, 9.7F, "9.7"},
                                           // A discount never raises a price.
                                           {CostType::energy, 5, "9.7", false, 5, "5"},
                                           {CostType::soft, 200, "200", false, 200, "200"},
                                           {CostType::ad, 0, "", false, 0, ""},
                                           {CostType::real, 99, "", false, 99, "Unavailable"}}) {
    const MarketItem product = Product(row.type, row.cost, row.discount);
    EXPECT_EQ(product.DiscountActivated(), row.discounted) << row.cost << row.discount;
    EXPECT_FLOAT_EQ(product.CalculatedCost(), row.price);
    EXPECT_EQ(product.CalculatedCostFormated(), row.text);
  }
  MarketItem timed = Product(CostType::soft, 200, "150");
  timed.discountTime = 2;
  timed.SetDiscountActivated(true);
  // The start of the discount is stored under the product's id even though it can't take effect
  // yet.
  EXPECT_TRUE(platform::Preferences::Has("DiscountTimer:thing"));
  EXPECT_FALSE(timed.DiscountActivated()) << "a timed discount is off while the server is out of reach";
  // The text comes from the item in the catalogue, not from the product: the hat has no
  // description, the currency soft has.
  EXPECT_EQ(timed.ShortDescription(), "");
  MarketItem coins = Product(CostType::soft, 1);
  coins.itemId = "soft";
  EXPECT_EQ(coins.ShortDescription(), "Coins");
}

TEST_F(Market, APurchaseIsPaidThenHeardByItsOwnCallbacksAndTheLivingListeners) {
  // Writes down what a registered listener hears, with the name of its object, so the notes tell
  // the two listeners apart.
  struct Listener : platform::Component, IMarketplaceCalbacks {
    void RegisterListener() override { MarketplaceMain::RegisterListener(*this); }
    void PurchaseDone(const MarketItem& item) override {
      Recorder::Note(Object().name + " heard " + item.id);
    }
    void PurchaseFailed(const MarketItem&) override { Recorder::Note("failure heard"); }
  };
  auto& stays = platform::SceneObject::Create("stays").Add<Listener>();
  auto& goes = platform::SceneObject::Create("goes").Add<Listener>();
  goes.RegisterListener();
  stays.RegisterListener();
  // Registered twice on purpose: the notes expect one report per purchase. The other listener is
  // destroyed after registering and must stay silent.
  stays.RegisterListener();
  goes.Object().Destroy();
  Step();

  // Two purchases at once keep their own callbacks.
  MarketplaceMain::TryBuyItem(
      Product(CostType::soft, 10), [](const MarketItem&) { Recorder::Note("first got it"); }, nullptr);
  // Started before the first outcome was waited for, and with the same product id. The first
  // purchase takes all 10 coins, so this one can't pay even 1, and each result must reach its own
  // callback.
  MarketplaceMain::TryBuyItem(Product(CostType::soft, 1), nullptr,
                              [](const MarketItem&) { Recorder::Note("second lost it"); });
  Wait(0.2);
  // The listeners hear of a success before the buyer's callback. A lack of money reaches only the
  // callback: the note "failure heard" does not appear.
  EXPECT_EQ(Recorder::Take(), "stays heard thing first got it second lost it ");
  EXPECT_EQ(Soft(), 0);

  CurrencyMain::UpdateCurrency(CostType::soft, CurrencyUpdateType::Replace, 9, SavePriority::NotImportant);
  // 9 coins do not cover the discounted price of 9.7, so the purchase is lost. With 10 it succeeds
  // and leaves 1, so the wallet goes down by 9 whole coins.
  Buy(Product(CostType::soft, 20, "9.7"));
  CurrencyMain::UpdateCurrency(CostType::soft, CurrencyUpdateType::Replace, 10, SavePriority::NotImportant);
  Buy(Product(CostType::soft, 20, "9.7"));
  EXPECT_EQ(Soft(), 1);
  Buy(Product(CostType::real, 1));
  // Exactly enough is enough: 3 energy pay a price of 3 and leave none.
  Buy(Product(CostType::energy, 3));
  EXPECT_EQ(CurrencyMain::GetCurrency(CostType::energy), 0);
  EXPECT_EQ(Recorder::Take(),
            "lost thing stays heard thing got thing lost thing stays heard thing got thing ");
}

TEST_F(Market, AVideoPaysOnlyWhenItWasWatched) {
  bool watch = false;
  // The hook answers at once with the current value of watch, held by reference, so changing the
  // variable is enough for the second purchase. Returning true means that a video could be shown.
  platform::Slot<AdsHooks>().showRewarded = [&](const std::function<void(bool)>& result) {
    result(watch);
    return true;
  };
  Buy(Product(CostType::ad, 0));
  watch = true;
  Buy(Product(CostType::ad, 0));
  // Breaking off the first video calls neither callback, so the one success is the whole text.
  EXPECT_EQ(Recorder::Take(), "got thing ");

  // No video to show: the player is told so.
  Spawn(R"({"template": "boot/MessageCanvas"})");
  platform::Slot<AdsHooks>().showRewarded = [](const std::function<void(bool)>&) { return false; };
  Buy(Product(CostType::ad, 0));
  // The assertion stops the test before a missing message would be dereferenced below.
  ASSERT_NE(UI::Messages::MessageManager::MessageObject(), nullptr);
  EXPECT_EQ(UI::Messages::MessageManager::MessageObject()->headerField->text, "No video");
  EXPECT_EQ(Recorder::Take(), "");
}

TEST_F(Market, TheFittingPackCoversTheNeed) {
  // The first pack in sort order that covers the need is taken. If none does, as for 500, the
  // largest amount wins, and the 900 of gone is passed over.
  EXPECT_EQ(MarketplaceMain::GenerateSuitableProduct(120, CostType::soft)->id, "p200");
  EXPECT_EQ(MarketplaceMain::GenerateSuitableProduct(500, CostType::soft)->id, "p200");
  EXPECT_EQ(MarketplaceMain::GenerateSuitableProduct(0, CostType::soft)->id, "p50");
  EXPECT_EQ(MarketplaceMain::GenerateSuitableProduct(1, CostType::energy)->id, "e5");
  // A video is not paid from a balance, so no pack can help.
  EXPECT_EQ(MarketplaceMain::GenerateSuitableProduct(1, CostType::ad), nullptr);
  EXPECT_EQ(MarketplaceMain::GenerateSuitableProduct(Product(CostType::soft, 50))->id, "p50");
  // P100 would cover this as well, but p200 comes earlier by its sortID.
  EXPECT_EQ(MarketplaceMain::GenerateSuitableProduct(Product(CostType::soft, 61))->id, "p200");

  // A pack in its cooldown is never offered: the best of the others is.
  MarketplaceMain::TryActivateProduct(*MarketplaceItems::GetBaseProduct("p200"));
  EXPECT_EQ(MarketplaceMain::GenerateSuitableProduct(120, CostType::soft)->id, "p100");
}

TEST_F(Market, TheCatalogueTakesTheServersPricesForItsOwnProducts) {
  auto& storage = *SortedScriptable::GetStorage<MarketplaceItems>();
  // The server may change the price and discount of products known here. Its cooldown and
  // hideIfExist are ignored, a product it adds is dropped, a negative price is refused with an
  // error, and a negative discount becomes empty.
  storage.CompareLocalAndRemoteData(SortedScriptable::ParseStorage("MarketplaceItems", R"({"marketItems": [
      {"id": "hat", "cost": 3, "discountInfo": "2", "activateCooldown": 0, "hideIfExist": true, "sortID": -10},
      {"id": "p50", "cost": -100}, {"id": "p200", "discountInfo": "-5"},
      {"id": "new", "itemId": "hat", "cost": 1}]})"));
  const MarketItem& hat = *MarketplaceItems::GetBaseProduct("hat");
  EXPECT_EQ(hat.cost, 3);
  EXPECT_EQ(hat.discountInfo, "2");
  EXPECT_EQ(hat.activateCooldown, 24);
  EXPECT_FALSE(hat.hideIfExist);
  EXPECT_EQ(MarketplaceItems::GetBaseProduct("new"), nullptr);
  EXPECT_EQ(MarketplaceItems::GetBaseProduct("p50")->action, "add;50");
  EXPECT_EQ(MarketplaceItems::GetBaseProduct("p200")->discountInfo, "");
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("The server's price of p50 is below nothing"));
  // Three products sell the hat, and the one named hat is returned rather than a_hat or b_hat.
  EXPECT_EQ(MarketplaceItems::GetByItemId("hat")->id, "hat");
  // A variation is found only when the second argument asks for variations too.
  EXPECT_EQ(MarketplaceItems::GetProduct("hat_video", false), nullptr);
  EXPECT_EQ(MarketplaceItems::GetProduct("hat_video", true)->costType, CostType::ad);
  const auto& items = MarketplaceItems::Items();
  const auto at = [&](const char* id) {
    // Gives the position in the sorted list. An id that is not there would give the size of the
    // list.
    return std::ranges::find(items, id, &MarketItem::id) - items.begin();
  };
  EXPECT_LT(at("hat"), at("a_hat")) << "sorted after the merge";
  EXPECT_LT(at("a_hat"), at("b_hat"));
}

TEST_F(Market, ACooldownStartsAtEachPurchaseAndIsReadAgainFromAReplacedSave) {
  // A copy of the product is enough, since the cooldown is looked up by id in the saved dates and
  // not kept in the object.
  const MarketItem hat = *MarketplaceItems::GetBaseProduct("hat");
  EXPECT_TRUE(hat.IsActivated());
  EXPECT_EQ(hat.TimeToActivation().seconds, 0);
  Buy(hat);
  EXPECT_FALSE(hat.IsActivated());
  clock.Advance(3600);
  EXPECT_NEAR(hat.TimeToActivation().seconds, 23 * 3600, 1);
  // Each entry is an id and its last activation joined by a hash sign. The entry dates from the
  // purchase at noon, not from the later reading of the clock.
  EXPECT_EQ(Utility::SavingStorage::TryGetValue("ProductsLastActivateDates")->info,
            "hat#1/4/2027 12:00:00 PM");
  // Without a cooldown a purchase leaves no date, so the record stays as it was.
  Buy(Product(CostType::soft, 0));
  EXPECT_EQ(Utility::SavingStorage::TryGetValue("ProductsLastActivateDates")->info,
            "hat#1/4/2027 12:00:00 PM");

  Utility::TotalContainer other;
  // Replaces the save with one that has an older date for hat. The clock stands at 1 PM on 1/4, 25
  // hours after it, so the 24 hours are over; the former date would still leave 23 hours.
  other.saves.push_back({"ProductsLastActivateDates", "hat#1/3/2027 12:00:00 PM&x#1/1/2027 1:00:00 AM"});
  Utility::SavingStorage::SaveTotal(other, SavePriority::NoSync);
  EXPECT_TRUE(hat.IsActivated());
  clock.Advance(30 * 3600);
  EXPECT_TRUE(hat.IsActivated());
}

}  // namespace
}  // namespace Marketplace

namespace Marketplace {
namespace {

TEST_F(Market, ABadgeShowsTheOldPriceAndTheShareSaved) {
  auto& tile = Spawn(
      R"({"children": [{"name": "Old", "components": {"Text": {}}}, {"name": "Share", "components": {"Text": {}}},
      {"name": "Price", "components": {"Text": {}}}, {"name": "Clock", "components": {"Text": {}}}],
      "components": {"DiscountUI": {"oldPrice": "Old", "percentage": "Share", "defaultPrice": "Price", "timer": "Clock", "renderers": ["Old", "Share"]}}})");
  // The badge needs a frame to start before it is given a product.
  Step();
  auto& badge = *tile.Get<DiscountUI>();
  const auto text = [&](const char* name) { return tile.Find(name)->Get<platform::Text>()->text.Get(); };
  badge.TryGenerate(Product(CostType::soft, 200, "150"));
  // A combining stroke follows each digit. The escape takes exactly four hex digits, so the 0
  // after it is a character of its own.
  EXPECT_EQ(text("Old"), "2\u03360\u03360\u0336");
  // The share is the saved part of the old price: (200 - 150) / 200 = 25%.
  EXPECT_EQ(text("Share"), "-25%");
  EXPECT_EQ(text("Price"), "150");
  Step();
  // An endless discount keeps its badge; only the time left, which it has none of, is hidden.
  EXPECT_TRUE(tile.Find("Old")->Active());
  EXPECT_FALSE(tile.Find("Clock")->Active());
  // The same badge is used again, so a product without a valid discount has to hide what the
  // previous one had shown.
  badge.TryGenerate(Product(CostType::soft, 200, "250"));
  EXPECT_FALSE(tile.Find("Share")->Active()) << "a higher price is no discount";
  badge.TryGenerate(Product(CostType::soft, 200, "none"));
  EXPECT_FALSE(tile.Find("Share")->Active());
}

}  // namespace
}  // namespace Marketplace

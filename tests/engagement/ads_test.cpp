/*
 * Checks when ads load, show and pay, using a client whose answers the test controls in place of a
 * real ad service. The client has to be in the service slot before AdsMain starts, because
 * starting already asks it for ads. One fixture builds on this to play through a run of deaths and
 * record which of them were ad slots, and another uses a small catalogue to check the game's own
 * offers and the tile that shows them. Callbacks leave words in the Recorder, so one text shows
 * both the outcomes and their order.
 */
#include "core/data/catalog/total_items_storage.h"
#include "economy/currency/currency_main.h"
#include "economy/economy_test.h"
#include "economy/install.h"
#include "economy/inventory/customization_main.h"
#include "economy/market/marketplace_items.h"
#include "economy/market/marketplace_main.h"
#include "engagement/ads/ad_product.h"
#include "engagement/ads/ads_main.h"
#include "engagement/ads/in_game_ads_controller.h"
#include "engagement/ads/local_ads.h"
#include "engagement/ads/native_ads.h"
#include "engagement/install.h"
#include "platform/scene/preferences.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/screen_reader.h"
#include "platform/ui/text.h"
#include "support/recorder.h"
#include "support/ui_test.h"

namespace AdvertisingSystem {
namespace {

using platform::RewardedOutcome;
using support::Recorder;

/// A client whose loads and shows answer when the test says.
struct ScriptedAds : platform::AdsClient {
  void Initialize(Loaded done) override {
    ++initializations;
    done(true, {});
  }
  bool BannerReady() const override { return banner; }
  bool InterstitialReady() const override { return interstitial; }
  bool RewardedReady() const override { return rewarded; }
  // The answer is held back, so a banner goes on loading until the test calls pendingBanner
  // itself.
  void LoadBanner(Loaded done) override { pendingBanner = std::move(done); }
  void LoadInterstitial(Loaded done) override {
    ++interstitialLoads;
    // The answer comes before the flag changes, so code run inside the callback still finds no
    // interstitial ready.
    done(loadsWork, loadsWork ? "" : "no fill");
    interstitial = loadsWork;
  }
  void LoadRewarded(Loaded done) override {
    ++rewardedLoads;
    rewarded = true;
    done(true, {});
  }
  // Keeps the callback, so that a test can do something between asking for the banner and its
  // appearance.
  void ShowBanner(std::function<void()> shown) override { bannerShown = std::move(shown); }
  void HideBanner() override { ++hides; }
  void DestroyBanner() override { banner = false; }
  void ShowInterstitial(std::function<void()> closed) override {
    // The ad is used up before the callback runs. A load started from inside the callback sets the
    // flag again, and clearing it afterwards would wipe that out.
    interstitial = false;
    closed();
  }
  void ShowRewarded(std::function<void(RewardedOutcome)> ended) override {
    // Cleared first for the same reason as with the interstitial: the next video may be loaded
    // from within the callback.
    rewarded = false;
    ended(outcome);
  }

  int initializations = 0, interstitialLoads = 0, rewardedLoads = 0, hides = 0;
  // loadsWork decides only how interstitial loads end; rewarded loads succeed regardless, and
  // banner loads wait for the test.
  bool banner = false, interstitial = false, rewarded = false, loadsWork = true;
  RewardedOutcome outcome = RewardedOutcome::Finished;
  Loaded pendingBanner;
  std::function<void()> bannerShown;
};

struct Ads : support::UiTest {
  Ads() {
    economy::Install();
    engagement::Install();
  }

  // The answer for loads is set before AdsMain starts, so that it already holds for the first
  // load. Initialize is called twice on purpose: the second call must have no effect, which the
  // count of initializations shows. The service slot keeps the client alive for the returned
  // reference.
  ScriptedAds& Scripted(bool loadsWork = true) {
    auto client = std::make_shared<ScriptedAds>();
    client->loadsWork = loadsWork;
    platform::Service<platform::AdsClient>() = client;
    AdsMain::Initialize();
    AdsMain::Initialize();
    return *client;
  }

  static std::string Screen() {
    std::string texts;
    for (const std::string& text : platform::VisibleTexts()) texts += text + "\n";
    return texts;
  }

  // Puts the result into the Recorder as a word, so that a video which is never answered leaves
  // nothing there.
  static void Watch() {
    AdsMain::ShowRewarded([](bool watched) { Recorder::Note(watched ? "watched" : "not watched"); });
  }
};

TEST_F(Ads, StartsOnceAndKeepsOneVideoLoaded) {
  ScriptedAds& ads = Scripted();
  EXPECT_EQ(ads.initializations, 1);
  ads.outcome = RewardedOutcome::Skipped;
  Watch();
  ads.outcome = RewardedOutcome::Finished;
  Watch();
  EXPECT_EQ(Recorder::Take(), "not watched watched ");
  // One load at the start and one after each of the two videos, whether it was skipped or
  // finished.
  EXPECT_EQ(ads.rewardedLoads, 3);
}

TEST_F(Ads, ALoadThatFailsIsNotAskedForAgainUntilTheNextClose) {
  ScriptedAds& ads = Scripted(false);
  // When nothing is ready the call returns false and never runs the callback, so a caller has to
  // go on by itself.
  EXPECT_FALSE(AdsMain::ShowInterstitial([] { Recorder::Note("closed"); }));
  AdsMain::RequestBanner(false);
  // The only load is the one from the start. Neither the failed show nor the banner request asked
  // for another.
  EXPECT_EQ(ads.interstitialLoads, 1);
  EXPECT_EQ(Recorder::Take(), "");
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("no fill"));
}

TEST_F(Ads, ABannerThatWasClosedWhileItCameUpIsHiddenAgain) {
  ScriptedAds& ads = Scripted();
  AdsMain::SetBannerShowAllowed(true);
  EXPECT_FALSE(AdsMain::ShowBanner());
  EXPECT_EQ(TakeErrors(), "");  // A banner still loading is asked for again, and is no fault.
  // The banner is marked ready before the load is answered, so that AdsMain finds it ready when
  // the answer arrives.
  ads.banner = true;
  ads.pendingBanner(true, {});
  // The earlier ShowBanner returned false but was remembered: once loaded, the banner is asked to
  // show without a second call.
  ASSERT_TRUE(ads.bannerShown);
  // Closes the banner after it was asked to show but before it reports that it is up. The late
  // report must then hide it once more, or it would stay on screen with nobody counting it as
  // shown.
  AdsMain::BannerDestroy(false, true);
  const int hides = ads.hides;
  ads.bannerShown();
  EXPECT_EQ(ads.hides, hides + 1);
  EXPECT_FALSE(AdsMain::BannerShowed());
}

TEST_F(Ads, NoAdsEndsBannersAndInterstitialsButNotVideos) {
  ScriptedAds& ads = Scripted();
  Customization::CustomizationMain::AddItem("remove_ads", 1, "other", Utility::SavePriority::NotImportant);
  const int loads = ads.interstitialLoads;
  AdsMain::RequestInterstitial();
  AdsMain::SetBannerShowAllowed(true);
  // True although nothing is shown: with ads removed there is nothing left to wait for. The empty
  // bannerShown proves that the client was never asked.
  EXPECT_TRUE(AdsMain::ShowBanner());
  EXPECT_FALSE(ads.bannerShown);
  EXPECT_EQ(ads.interstitialLoads, loads);
  Watch();
  EXPECT_EQ(Recorder::Take(), "watched ");
}

/// A run's deaths, as the respawn asks of the ads: true when the death was an ad slot.
struct Deaths : Ads {
  // The base class has already installed the game's parts when this runs, as Scripted needs. The
  // banner is ready from the start, so each death can show it at once.
  Deaths() : ads(Scripted()) {
    ads.banner = true;
    Spawn(R"({"components": {"MainKwipManager": {}}})");
    // The same "Hint" object is both the text that counts down and an entry in the list that is
    // shown and hidden.
    controller =
        Spawn(R"({"components": {"InGameAdsController": {"nextAdInfo": "Hint", "addsInfos": ["Hint"]}},
                           "children": [{"name": "Hint", "components": {"Text": {}}}]})")
            .Get<InGameAdsController>();
    Step();
  }
  // The death is counted before the slot is asked for, so the ninth death itself is the slot and
  // not the one after it.
  bool Die() {
    InGameAdsController::UpdateDeath();
    return InGameAdsController::Instance()->TryShowIntersistal({});
  }
  // Writes one sign for each death, X for a slot and a dot for the others: nine deaths from a
  // fresh start give "........X".
  std::string Slots(int deaths) {
    std::string slots;
    for (int k = 0; k < deaths; ++k) slots += Die() ? "X" : ".";
    return slots;
  }
  platform::SceneObject& Hint() { return controller->nextAdInfo->Object(); }
  // Adds enough soft currency and then buys through the market, so that the purchase takes the
  // same path as a player's. The wait gives its effects time to arrive.
  void BuyNoAds() {
    Marketplace::CurrencyMain::UpdateCurrency(Marketplace::CostType::soft,
                                              Marketplace::CurrencyUpdateType::Add, 6000,
                                              Utility::SavePriority::NotImportant);
    Marketplace::MarketplaceMain::TryBuyItem(*Marketplace::MarketplaceItems::GetBaseProduct("remove_ads"), {},
                                             {});
    Wait(0.3);
  }

  ScriptedAds& ads;
  InGameAdsController* controller = nullptr;
};

TEST_F(Deaths, EveryNinthDeathIsASlotAndTheOthersShowTheBannerAndTheDeathsLeft) {
  EXPECT_EQ(Slots(1), ".");
  // One death of nine is used, so 8 are left; after the next seven the text says 1.
  EXPECT_EQ(controller->nextAdInfo->text, "Next AD will be in 8 death!");
  EXPECT_TRUE(AdsMain::BannerShowAllowed());
  EXPECT_EQ(Slots(7), ".......");
  EXPECT_EQ(controller->nextAdInfo->text, "Next AD will be in 1 death!");
  EXPECT_EQ(Slots(1), "X");
  EXPECT_FALSE(Hint().Active());
  // Counting starts again after a slot: eight dots, the eighteenth death as X, and one dot that
  // begins the third round.
  EXPECT_EQ(Slots(10), "........X.");
}

TEST_F(Deaths, TheFirstSlotsTryAnOwnOfferAndTheRestAnInterstitialUntilTheNextFifth) {
  ads.interstitial = true;
  // Without the server no own offer can show, so nothing is counted and the next slot tries one again.
  EXPECT_EQ(Slots(18), "........X........X");
  EXPECT_EQ(controller->shownAdds, 0);
  EXPECT_EQ(ads.interstitialLoads, 1);

  // With 4 ads shown the next slot goes to the interstitial. It makes the count 5, which is
  // written to the preferences as well.
  controller->shownAdds = 4;
  ads.interstitial = true;
  EXPECT_EQ(Slots(9), "........X");
  EXPECT_EQ(controller->shownAdds, 5);
  EXPECT_EQ(platform::Preferences::GetInt("ShownAds"), 5);
  // The fifth shown ad is followed by an own offer again.
  ads.interstitial = true;
  EXPECT_EQ(Slots(9), "........X");
  EXPECT_EQ(controller->shownAdds, 5);
  // Still ready, so the slot did not use the interstitial. The own offer could not show either,
  // which is why the count stays at 5.
  EXPECT_TRUE(ads.interstitial);
}

TEST_F(Deaths, RemovedAdsHideTheHintAndLeaveOnlyOwnOffers) {
  // With 1 ad shown the next slot would normally take the interstitial, so its staying ready below
  // is due to the purchase.
  controller->shownAdds = 1;
  ads.interstitial = true;
  EXPECT_EQ(Slots(1), ".");
  EXPECT_TRUE(Hint().Active());
  BuyNoAds();
  EXPECT_FALSE(Hint().Active());
  // The purchase does not restart the count: one death before it and eight after it make the
  // ninth, which is still a slot.
  EXPECT_EQ(Slots(8), ".......X");
  EXPECT_FALSE(Hint().Active());
  EXPECT_TRUE(ads.interstitial);
  EXPECT_EQ(controller->shownAdds, 1);
}

TEST_F(Ads, TheStandInVideoCountsDownAndPaysOnlyWhenItRanToItsEnd) {
  platform::Service<platform::AdsClient>() = std::make_shared<LocalAds>();
  AdsMain::Initialize();
  Watch();
  Step();
  EXPECT_THAT(Screen(), testing::HasSubstr("Reward in 5"));
  // Ends the video before its time, which gives "not watched" and no reward.
  Tap("Skip");
  Step();
  Watch();
  // Half a second more than the countdown of 5. By then Skip is gone, but the video still waits
  // for Collect before it pays and closes.
  Wait(5.5);
  EXPECT_THAT(Screen(), testing::Not(testing::HasSubstr("Skip")));
  Tap("Collect");
  Step();
  EXPECT_EQ(Recorder::Take(), "not watched watched ");
  EXPECT_THAT(Screen(), testing::Not(testing::HasSubstr("Video ad")));
}

}  // namespace
}  // namespace AdvertisingSystem

namespace AdvertisingSystem {
namespace {

// "a" and "b" share rarity 0, "c" has 3 and "d" has 5. "d" is owned from the start, so its rarity
// has no item left to offer.
struct OwnOffers : support::EconomyTest {
  OwnOffers() {
    Catalogue("TotalItemsStorage", R"({"items": [
        {"id": "a", "typeInfo": "skin", "rarity": 0}, {"id": "b", "typeInfo": "skin", "rarity": 0},
        {"id": "c", "typeInfo": "skin", "rarity": 3}, {"id": "d", "typeInfo": "skin", "rarity": 5}]})");
    Catalogue("NativeAdsStorage", R"({"ads": [
        {"id": "offer_a", "itemId": "a", "productInfo": "offer_a"}, {"id": "offer_b", "itemId": "b", "productInfo": "offer_b"},
        {"id": "offer_c", "itemId": "c", "productInfo": "offer_c"}, {"id": "offer_d", "itemId": "d", "productInfo": "offer_d"}]})");
    Customization::CustomizationMain::AddItem("d", 1, "skin", Utility::SavePriority::NotImportant);
  }
};

TEST_F(OwnOffers, OnePerRarityAmongTheItemsThePlayerLacksLowestFirst) {
  // The pick between "a" and "b" can differ from draw to draw, so one draw would prove little; the
  // rules must hold in all twenty.
  for (int draw = 0; draw < 20; ++draw) {
    const std::vector<AddInfo> picks = NativeAds::GenerateMultipleAdds();
    // Two offers, one for rarity 0 and one for rarity 3. "a" and "b" never come together.
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_TRUE(picks[0].itemId == "a" || picks[0].itemId == "b");
    EXPECT_EQ(picks[1].itemId, "c");
    EXPECT_NE(NativeAds::GenerateAdd()->itemId, "d");
  }
  for (const char* id : {"a", "b", "c"})
    Customization::CustomizationMain::AddItem(id, 1, "skin", Utility::SavePriority::NotImportant);
  // With every item owned there is nothing to offer: the lists are empty, and both ways of showing
  // report false.
  EXPECT_TRUE(NativeAds::GenerateMultipleAdds().empty());
  EXPECT_FALSE(NativeAds::GenerateAdd());
  EXPECT_FALSE(NativeAds::TryShow(0));
  EXPECT_FALSE(NativeAds::TryShowMultiple(0));
}

// The offers are priced in real money, which the game never takes: the tile asks what the buy pop-up asks.
TEST_F(OwnOffers, ATileShowsTheOfferAtTheMarketsPriceAndWhetherItsItemIsOwned) {
  // Only "a" has a product in the market, at 300, which makes "b" and "d" the cases without a
  // price.
  Catalogue("MarketplaceItems", R"({"marketItems": [{"id": "a", "itemId": "a", "cost": 300}]})");
  auto& tile =
      *Spawn(R"({"components": {"AdProduct": {"costField": "Cost", "ifExist": "Owned:Object.SetActive"}},
      "children": [{"name": "Cost", "components": {"Text": {}}}, {"name": "Owned", "active": false}]})")
           .Get<AdProduct>();
  auto& block = *Spawn(R"({"components": {"SectionBlock": {}}})").Get<SectionBlock>();
  Step();
  // The tile takes its item from the block, so the block has to show it first. The pair holds the
  // price text and whether the owned mark is on.
  const auto show = [&](const std::string& id) {
    block.ShowItem(*Customization::TotalItemsStorage::GetItem(id, true, false));
    tile.GenerateFromItem(&block);
    return std::pair(tile.costField->text.Get(), tile.Object().Find("Owned")->Active());
  };
  EXPECT_EQ(show("a"), std::pair(std::string("300"), false));
  EXPECT_EQ(tile.productInfo->id, "offer_a");
  // Without a product of its own in the market the offer shows as it stands.
  EXPECT_EQ(show("b").first, std::string(Marketplace::MarketItem::kUnavailable));
  // "d" is owned but has no price, which shows that the two answers do not depend on each other.
  EXPECT_EQ(show("d"), std::pair(std::string(Marketplace::MarketItem::kUnavailable), true));

  Customization::CustomizationMain::AddItem("a", 1, "skin", Utility::SavePriority::NotImportant);
  EXPECT_EQ(show("a"), std::pair(std::string("300"), true));
  // Acts on the item shown last, here "a", which the player owns since the line before.
  tile.Equip();
  EXPECT_TRUE(Customization::CustomizationMain::IsSelected("a"));
  // A block without an item, or with one that has no offer, leaves the tile as it is.
  tile.GenerateFromItem(nullptr);
  // The first call had no block at all; this one has a block that was never given an item. The
  // tile keeps "offer_a" through both.
  tile.GenerateFromItem(&*Spawn(R"({"components": {"SectionBlock": {}}})").Get<SectionBlock>());
  EXPECT_EQ(tile.productInfo->id, "offer_a");
}

}  // namespace
}  // namespace AdvertisingSystem

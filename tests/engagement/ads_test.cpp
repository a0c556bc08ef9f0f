#include "economy/install.h"
#include "economy/inventory/customization_main.h"
#include "engagement/ads/ads_main.h"
#include "engagement/ads/local_ads.h"
#include "engagement/install.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/screen_reader.h"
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
  void LoadBanner(Loaded done) override { pendingBanner = std::move(done); }
  void LoadInterstitial(Loaded done) override {
    ++interstitialLoads;
    done(loadsWork, loadsWork ? "" : "no fill");
    interstitial = loadsWork;
  }
  void LoadRewarded(Loaded done) override {
    ++rewardedLoads;
    rewarded = true;
    done(true, {});
  }
  void ShowBanner(std::function<void()> shown) override { bannerShown = std::move(shown); }
  void HideBanner() override { ++hides; }
  void DestroyBanner() override { banner = false; }
  void ShowInterstitial(std::function<void()> closed) override {
    interstitial = false;
    closed();
  }
  void ShowRewarded(std::function<void(RewardedOutcome)> ended) override {
    rewarded = false;
    ended(outcome);
  }

  int initializations = 0, interstitialLoads = 0, rewardedLoads = 0, hides = 0;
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
  EXPECT_EQ(ads.rewardedLoads, 3);
}

TEST_F(Ads, ALoadThatFailsIsNotAskedForAgainUntilTheNextClose) {
  ScriptedAds& ads = Scripted(false);
  EXPECT_FALSE(AdsMain::ShowInterstitial([] { Recorder::Note("closed"); }));
  AdsMain::RequestBanner(false);
  EXPECT_EQ(ads.interstitialLoads, 1);
  EXPECT_EQ(Recorder::Take(), "");
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("no fill"));
}

TEST_F(Ads, ABannerThatWasClosedWhileItCameUpIsHiddenAgain) {
  ScriptedAds& ads = Scripted();
  AdsMain::SetBannerShowAllowed(true);
  EXPECT_FALSE(AdsMain::ShowBanner());
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Ads Not Loaded"));
  ads.banner = true;
  ads.pendingBanner(true, {});
  ASSERT_TRUE(ads.bannerShown);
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
  EXPECT_TRUE(AdsMain::ShowBanner());
  EXPECT_FALSE(ads.bannerShown);
  EXPECT_EQ(ads.interstitialLoads, loads);
  Watch();
  EXPECT_EQ(Recorder::Take(), "watched ");
}

TEST_F(Ads, TheStandInVideoCountsDownAndPaysOnlyWhenItRanToItsEnd) {
  platform::Service<platform::AdsClient>() = std::make_shared<LocalAds>();
  AdsMain::Initialize();
  Watch();
  Step();
  EXPECT_THAT(Screen(), testing::HasSubstr("Reward in 5"));
  Tap("Skip");
  Step();
  Watch();
  Wait(5.5);
  EXPECT_THAT(Screen(), testing::Not(testing::HasSubstr("Skip")));
  Tap("Collect");
  Step();
  EXPECT_EQ(Recorder::Take(), "not watched watched ");
  EXPECT_THAT(Screen(), testing::Not(testing::HasSubstr("Video ad")));
}

}  // namespace
}  // namespace AdvertisingSystem

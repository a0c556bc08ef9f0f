#pragma once

#include "platform/scene/ref.h"
#include "platform/services/ads_client.h"

namespace AdvertisingSystem {

/// Ads that are plainly placeholders, drawn by the game itself: a strip at the bottom, a full screen that
/// can be closed after a few seconds, and a video that counts down and can be skipped. Every load succeeds.
class LocalAds : public platform::AdsClient {
 public:
  void Initialize(Loaded done) override { done(true, {}); }

  bool BannerReady() const override { return banner_; }
  bool InterstitialReady() const override { return interstitial_; }
  bool RewardedReady() const override { return rewarded_; }

  void LoadBanner(Loaded done) override;
  void LoadInterstitial(Loaded done) override;
  void LoadRewarded(Loaded done) override;

  void ShowBanner(std::function<void()> shown) override;
  void HideBanner() override;
  void DestroyBanner() override;
  void ShowInterstitial(std::function<void()> closed) override;
  void ShowRewarded(std::function<void(platform::RewardedOutcome)> ended) override;

 private:
  bool banner_ = false;
  int bannerLoads_ = 0;
  bool interstitial_ = false;
  bool rewarded_ = false;
  platform::Ref<platform::SceneObject> shownBanner_;
};

}  // namespace AdvertisingSystem

#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/services/ads_client.h"

namespace AdvertisingSystem {

/// The one front of the ads: it starts the client once, keeps one ad of each kind loading or loaded, shows
/// them, and reports every outcome. Owning "remove_ads" ends banners and interstitials, never rewarded
/// videos.
class AdsMain {
 public:
  using OnIntClosed = std::function<void()>;
  using RewardedShowingResult = std::function<void(bool res)>;

  static void Initialize();
  static void Initialized();

  static void RequestBanner(bool showAfterLoad);
  static void RequestInterstitial();
  static void RequestRewarded();
  static void OnBannerLoaded(bool status, const std::string& result);
  static void OnInterstitialLoaded(bool status, const std::string& result);
  static void OnRewardedLoaded(bool status, const std::string& result);

  static bool ShowBanner();
  static void BannerDestroy(bool loadAgain, bool force);
  static void RefreshBaner();
  static bool ShowInterstitial(OnIntClosed del);
  static void OnInterstitialClosed();
  /// `result` hears once whether the video was watched to its end, also when none could be shown.
  static bool ShowRewarded(RewardedShowingResult result);
  static void RewardedResult(platform::RewardedOutcome kind, const RewardedShowingResult& result);

  static bool InterstitialDisabled();
  static bool InterstitialIsReady();
  static bool BannerIsReady();
  static bool RewardedIsReady();
  static bool BannerShowed();
  static bool BannerPreparingForShow();  ///< A banner show was asked for and not ended.
  static bool BannerShowAllowed();
  static void SetBannerShowAllowed(bool allowed);
  static bool RefreshBanerOnIntersistal();
  static void SetRefreshBanerOnIntersistal(bool refresh);
};

/// Put on a screen that carries a banner: it allows the banner while the screen is shown.
class BanerAd : public platform::Component {
 public:
  enum class AdRefreshType { shownAmmount, duringIntersistal };

  static void Describe(platform::Type<BanerAd>& type);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  int refreshAmmount = 3;
  AdRefreshType refreshType = AdRefreshType::shownAmmount;
  bool autoAllowBanner = true;
  int shownCount = 0;
};

}  // namespace AdvertisingSystem

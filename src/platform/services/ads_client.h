#pragma once

#include <functional>
#include <string>

namespace platform {

/// How a rewarded video ended.
enum class RewardedOutcome { Failed, Skipped, Finished };

/// Shows ads: a banner, interstitials and rewarded videos, each loaded before it is shown. It is the app's
/// `Service<AdsClient>()`; every notice comes on the main thread, at once or in a later frame.
class AdsClient {
 public:
  /// Success, or the reason of the failure.
  using Loaded = std::function<void(bool ok, const std::string& error)>;

  virtual ~AdsClient() = default;
  virtual void Initialize(Loaded done) = 0;

  virtual bool BannerReady() const = 0;
  virtual bool InterstitialReady() const = 0;
  virtual bool RewardedReady() const = 0;

  virtual void LoadBanner(Loaded done) = 0;
  virtual void LoadInterstitial(Loaded done) = 0;
  virtual void LoadRewarded(Loaded done) = 0;

  virtual void ShowBanner(std::function<void()> shown) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;  ///< It has to be loaded again.
  virtual void ShowInterstitial(std::function<void()> closed) = 0;
  virtual void ShowRewarded(std::function<void(RewardedOutcome)> ended) = 0;
};

}  // namespace platform

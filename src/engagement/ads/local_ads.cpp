/*
 * Plays the part of an ad network: loading raises a ready flag, and showing opens a screen built
 * from a template. The callbacks for loads and for a shown banner run inside the call itself, so a
 * caller must have its state set beforehand.
 */
#include "engagement/ads/local_ads.h"

#include "engagement/ads/placeholder_ad.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"

namespace AdvertisingSystem {
namespace {

platform::SceneObject& Open(const std::string& name) {
  platform::SceneObject& screen = platform::Template::Load(name).Instantiate(nullptr);
  screen.KeepAcrossScenes();
  return screen;
}

void Play(const std::string& name, std::function<void(bool finished)> ended) {
  platform::SceneObject& screen = Open(name);
  if (auto* ad = screen.Get<PlaceholderAd>()) {
    ad->Play(std::move(ended));
  } else {
    // A screen without a PlaceholderAd would have nothing to end it, so it is destroyed and counts
    // as not finished.
    screen.Destroy();
    ended(false);
  }
}

}  // namespace

void LocalAds::LoadBanner(Loaded done) {
  // Raised before done runs, because AdsMain may show the banner from that callback and checks
  // BannerReady first.
  banner_ = true;
  ++bannerLoads_;
  done(true, {});
}

void LocalAds::LoadInterstitial(Loaded done) {
  interstitial_ = true;
  done(true, {});
}

void LocalAds::LoadRewarded(Loaded done) {
  rewarded_ = true;
  done(true, {});
}

void LocalAds::ShowBanner(std::function<void()> shown) {
  if (!shownBanner_) {
    shownBanner_ = &Open("ads/Banner");
    // Each load brings another ad, as a network's would, so that a refresh can be seen.
    if (platform::SceneObject* message = shownBanner_->Find("Strip/Message")) {
      if (auto* text = message->Get<platform::Text>())
        text->text = "Banner ad placeholder " + std::to_string(bannerLoads_);
    }
  }
  shown();
}

void LocalAds::HideBanner() {
  if (shownBanner_) shownBanner_->Destroy();
  shownBanner_ = nullptr;
}

void LocalAds::DestroyBanner() {
  HideBanner();
  banner_ = false;
}

void LocalAds::ShowInterstitial(std::function<void()> closed) {
  // Cleared before the show, so that the request AdsMain makes after the close finds no ready ad
  // and loads another.
  interstitial_ = false;
  Play("ads/Interstitial", [closed = std::move(closed)](bool) { closed(); });
}

void LocalAds::ShowRewarded(std::function<void(platform::RewardedOutcome)> ended) {
  rewarded_ = false;
  Play("ads/Rewarded", [ended = std::move(ended)](bool finished) {
    ended(finished ? platform::RewardedOutcome::Finished : platform::RewardedOutcome::Skipped);
  });
}

}  // namespace AdvertisingSystem

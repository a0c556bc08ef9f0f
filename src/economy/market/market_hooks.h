#pragma once

#include <functional>

namespace Marketplace {

/// What the market asks of the ads, which come after it. Until they fill this in, no video can be shown.
struct AdsHooks {
  /// Calls back once: whether the video was watched to its end.
  std::function<bool(std::function<void(bool watched)>)> showRewarded = [](const auto& result) {
    result(false);
    return false;
  };
  std::function<bool()> rewardedIsReady = [] { return false; };
  /// Takes the banner away at once, before a pop-up that needs the whole screen.
  std::function<void()> bannerDestroy = [] {};
};

}  // namespace Marketplace

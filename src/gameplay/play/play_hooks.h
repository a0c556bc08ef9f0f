#pragma once

#include <functional>

namespace Gameplay {

/// What a death asks of the ads. Until they fill these in, no death is counted and no ad is ever due.
struct DeathAdHooks {
  std::function<void()> updateDeath = [] {};
  /// Whether an interstitial or an own offer was shown.
  std::function<bool()> tryShowIntersistal = [] { return false; };
};

}  // namespace Gameplay

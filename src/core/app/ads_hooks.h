#pragma once

#include <functional>

#include "platform/scene/app.h"

namespace core {

/// Filled by the ad client. The main manager and the sign-in both start it; only the first start acts.
struct AdsHooks {
  std::function<void()> initialize;

  /// Starts the ad client, when there is one.
  static void Initialize() {
    if (const auto& initialize = platform::Slot<AdsHooks>().initialize) initialize();
  }
};

}  // namespace core

#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace Helpers {

/// Hosts delayed actions, so that they outlive their callers and scene loads.
class UpgradedEventsSingltone : public platform::Component {
 public:
  static UpgradedEventsSingltone& Instance();  ///< Made on first use when no scene has one.
  static void CallDelayedAction(float delay, std::function<void()> action);

  void OnCreate() override;
};

}  // namespace Helpers

#pragma once

#include <string>

#include "platform/scene/component.h"

namespace MapsSystem {

/// One reward of a finish. The id "rank" stands for the point of experience.
struct RewardInfo {
  static void Describe(platform::Type<RewardInfo>& type);
  bool operator==(const RewardInfo&) const = default;

  std::string itemId;
  int ammount = 0;
  bool firstFinish = false;  ///< Granted on the first finish only; otherwise on the later ones only.
};

}  // namespace MapsSystem

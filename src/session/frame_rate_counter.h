#pragma once

#include "platform/scene/component.h"

namespace MultiplierSystem {

/// Counts the frames that the device really computes, over half-second periods of its own clock.
class FrameRateCounter : public platform::Component {
 public:
  static void Describe(platform::Type<FrameRateCounter>& type);
  /// Frames a second; 0 when no scene counts them.
  static int Current();

  void OnUpdate() override;

 private:
  double periodStart_ = -1;
  int frames_ = 0;
  int rate_ = 0;
};

}  // namespace MultiplierSystem

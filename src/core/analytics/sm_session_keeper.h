#pragma once

#include "platform/scene/component.h"

namespace SelfQuellic::Classes {

struct sm_SessionData {
  static void Describe(platform::Type<sm_SessionData>& type);
  bool newSession = false;
};

}  // namespace SelfQuellic::Classes

namespace SelfQuellic::Behaviors {

/// Tells the backend that the game is still running, as often as a remote setting asks.
class sm_SessionKeeper {
 public:
  void Update();

 private:
  float sendTimer_ = 0;
  bool isNewSession_ = true;
};

}  // namespace SelfQuellic::Behaviors

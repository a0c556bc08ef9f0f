#pragma once

#include "platform/scene/event.h"

namespace Utility::SceneManagment {

/// One piece of start-up work. `onInitialize` starts it, and the work wires its end to `SetProgress`.
class SceneLoadingStep : public platform::Component {
 public:
  static void Describe(platform::Type<SceneLoadingStep>& type);

  void Initialize();  ///< Only the first call acts.
  float Progress();   ///< Starts the work if need be. 1 or more means done.
  bool Ready() { return Progress() >= 1; }
  void SetProgress(float value) { progress_ = value; }

  platform::Event<> onInitialize;

 private:
  float progress_ = 0;
  bool initialized_ = false;
};

}  // namespace Utility::SceneManagment

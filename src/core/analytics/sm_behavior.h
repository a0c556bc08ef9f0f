#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace SelfQuellic {

/// Runs the metrics that its asset names, every frame and in every scene.
class sm_Behavior : public platform::Component {
 public:
  static void Describe(platform::Type<sm_Behavior>& type);

  void OnStart() override;
  void OnUpdate() override;

  std::vector<std::string> ConnectedBehaviors;

 private:
  std::vector<std::function<void()>> behaviors_;
};

}  // namespace SelfQuellic

#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace TutorialSystem {

enum class StepActivationTrigger {
  UserLevelAchived,  ///< The player's rank is at least the step's `value`.
  OnResponse,        ///< The last response that a block announced holds the step's key.
};

/// One lesson of the tutorial, done when its micro-step counter reaches `microStepsCount`.
struct TutorialStep {
  static void Describe(platform::Type<TutorialStep>& type);

  std::string key;  ///< Holds no '/'. Completion, groups and blocks compare against it by substring.
  StepActivationTrigger activationTrigger = StepActivationTrigger::UserLevelAchived;
  std::string value;  ///< The rank index, for `UserLevelAchived`.
  int priority = 0;   ///< Lower goes first; the list order breaks ties.
  int microStepsCount = 1;
};

/// The lessons, in the order that breaks ties of priority.
struct TutorialSettings {
  static void Describe(platform::Type<TutorialSettings>& type);
  std::vector<TutorialStep> tutorialSteps;
};

}  // namespace TutorialSystem

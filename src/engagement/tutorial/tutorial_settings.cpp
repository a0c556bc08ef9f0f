/*
 * Describes the steps and their list to the type system, field by field. The names in quotes are
 * independent of the members, so renaming a member does not change them.
 */
#include "engagement/tutorial/tutorial_settings.h"

#include "platform/scene/types/type.h"

namespace TutorialSystem {

VELTO_ASSET(TutorialSettings);

void TutorialStep::Describe(platform::Type<TutorialStep>& type) {
  type.Field("key", &TutorialStep::key)
      .Field("activationTrigger", &TutorialStep::activationTrigger)
      .Field("value", &TutorialStep::value)
      .Field("priority", &TutorialStep::priority)
      .Field("microStepsCount", &TutorialStep::microStepsCount);
}

void TutorialSettings::Describe(platform::Type<TutorialSettings>& type) {
  type.Field("tutorialSteps", &TutorialSettings::tutorialSteps);
}

}  // namespace TutorialSystem

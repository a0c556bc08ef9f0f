/*
 * Writes both hand goals of the animator at each IK pass; the targets are read afresh, so moving
 * objects are followed.
 */
#include "gameplay/character/extras/ik_control.h"

#include "platform/scene/types/type.h"

VELTO_COMPONENT(IKControl);

void IKControl::Describe(platform::Type<IKControl>& type) {
  type.Field("ikActive", &IKControl::ikActive)
      .Field("rightHandObj", &IKControl::rightHandObj)
      .Field("leftHandObj", &IKControl::leftHandObj)
      .Field("lookObj", &IKControl::lookObj);
}

void IKControl::OnStart() { animator_ = Object().Get<platform::Animator>(); }

void IKControl::OnAnimatorIK() {
  if (!animator_) return;
  Drive(animator_->rightHand, rightHandObj);
  Drive(animator_->leftHand, leftHandObj);
}

void IKControl::Drive(platform::IkGoal& goal, const platform::SceneObject* target) const {
  // Switching off resets the goal to its defaults; being active without a target leaves the goal
  // as it was.
  if (!ikActive) {
    goal = {};
  } else if (target) {
    goal = {target->Position(), target->Rotation(), 1, 1};
  }
}

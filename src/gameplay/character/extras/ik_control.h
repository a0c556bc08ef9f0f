#pragma once

#include "platform/animation/animator.h"

/// Keeps the hands of the animator on the same object on two other objects.
class IKControl : public platform::Component, public platform::IkListener {
 public:
  static void Describe(platform::Type<IKControl>& type);
  void OnStart() override;
  void OnAnimatorIK() override;

  bool ikActive = false;
  platform::Ref<platform::SceneObject> rightHandObj;
  platform::Ref<platform::SceneObject> leftHandObj;
  platform::Ref<platform::SceneObject> lookObj;  ///< Carried for assets; the head is left to the clips.

 private:
  void Drive(platform::IkGoal& goal, const platform::SceneObject* target) const;

  platform::Ref<platform::Animator> animator_;
};

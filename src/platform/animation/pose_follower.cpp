/*
 * Matches two hierarchies by name at start, and from then on copies local transforms along the
 * stored pairs in each late update. Objects added or renamed after the start are not paired.
 */
#include "platform/animation/pose_follower.h"

#include "platform/animation/animator.h"
#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(PoseFollower);

void PoseFollower::OnStart() {
  const SceneObject* parent = Object().Parent();
  if (const Animator* animator = parent ? parent->GetInParents<Animator>() : nullptr)
    Pair(Object(), animator->Object());
}

void PoseFollower::Pair(const SceneObject& own, const SceneObject& leading) {
  for (SceneObject* joint : own.Children()) {
    for (SceneObject* leader : leading.Children()) {
      // The search goes deeper only below a match, so a joint without a namesake stays unpaired
      // along with everything beneath it.
      if (leader->name != joint->name) continue;
      ownAndLeading_.emplace_back(joint, leader);
      Pair(*joint, *leader);
    }
  }
}

void PoseFollower::OnLateUpdate() {
  for (const auto& [own, leading] : ownAndLeading_) {
    if (!own || !leading) continue;
    own->SetLocalPosition(leading->LocalPosition());
    own->SetLocalRotation(leading->LocalRotation());
    own->SetLocalScale(leading->LocalScale());
  }
}

}  // namespace platform

/*
 * Bends a two-bone limb so that its end meets a goal, with the law of cosines rather than by
 * iteration. Reach blends the goal with the current pose, and BendTowards finds where the elbow
 * must lie and aims both bones. The hand's own rotation is set last, since turning its parents
 * carries it along.
 */
#include "platform/animation/limb.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/types/type.h"

namespace platform {
namespace {

/// Turns a joint the short way until the next joint lies towards `point`.
void AimBone(SceneObject& joint, const SceneObject& next, Vec3 point) {
  const Vec3 from = Normalized(next.Position() - joint.Position());
  const Vec3 to = Normalized(point - joint.Position());
  joint.SetRotation(glm::normalize(Quat(from, to) * joint.Rotation()));
}

void BendTowards(SceneObject& hand, Vec3 target, Vec3 elbowHint) {
  SceneObject* elbow = hand.Parent();
  SceneObject* shoulder = elbow ? elbow->Parent() : nullptr;
  if (!shoulder) return;
  const Vec3 origin = shoulder->Position();
  const float upper = glm::distance(origin, elbow->Position());
  const float lower = glm::distance(elbow->Position(), hand.Position());
  const float reach = std::clamp(glm::distance(origin, target), std::abs(upper - lower), upper + lower);
  // Bones of nearly equal length can fold to nothing, and the division by the reach below needs
  // more than that.
  if (reach < 1e-5f) return;

  const Vec3 axis = Normalized(target - origin);
  const Vec3 hint = shoulder->Parent() ? shoulder->Parent()->Rotation() * elbowHint : elbowHint;
  const Vec3 side = Normalized(hint - axis * glm::dot(hint, axis));
  // How far along the line to the target the elbow lies. Bones of 3 and 4 with a reach of 5 give
  // (9 - 16 + 25) / 10 = 1.8, and then 2.4 aside of it.
  const float along = (upper * upper - lower * lower + reach * reach) / (2 * reach);
  const float aside = std::sqrt(std::max(0.0f, upper * upper - along * along));
  AimBone(*shoulder, *elbow, origin + axis * along + side * aside);
  // Must follow the shoulder's turn, which has moved both the elbow and the hand.
  AimBone(*elbow, hand, target);
}

}  // namespace

void Limb::Describe(Type<Limb>& type) { type.Field("hand", &Limb::hand).Field("elbow", &Limb::elbow); }

void Limb::Reach(const IkGoal& goal) const {
  if (!hand) return;
  if (goal.positionWeight > 0)
    BendTowards(*hand, Lerp(hand->Position(), goal.position, goal.positionWeight), elbow);
  if (goal.rotationWeight > 0)
    hand->SetRotation(glm::slerp(hand->Rotation(), goal.rotation, Clamp01(goal.rotationWeight)));
}

}  // namespace platform

/*
 * Places the camera behind its target, then eases the distance that the next frame's placement
 * will use. Trigger callbacks keep the latest obstacle contact in lastCollision_, and
 * WantedDistance reads it to choose between closing in, holding and drawing back. Without a
 * target, Follow is skipped but the distance still eases.
 */
#include "gameplay/character/camera/third_person_camera.h"

#include "platform/physics/queries.h"
#include "platform/scene/types/type.h"

namespace CharacterModule {

using platform::Vec3;

VELTO_COMPONENT(ThirdPersonCamera);

void ThirdPersonCamera::TargetInfo::Describe(platform::Type<TargetInfo>& type) {
  type.Field("root", &TargetInfo::root).Field("height", &TargetInfo::height);
}

Vec3 ThirdPersonCamera::TargetInfo::Position() const { return root->PointToWorld(platform::kUp * height); }

bool ThirdPersonCamera::TargetInfo::IsVisibleFrom(const platform::SceneObject& camera,
                                                  platform::LayerMask obstacles) const {
  // Must come first: Position dereferences root.
  if (!root) return true;
  // Rays pass through the camera's trigger, so this one ends there: what lies beyond hides nothing.
  const Vec3 way = camera.Position() - Position();
  const auto hit = platform::Raycast(Position(), way, glm::length(way), {.layers = obstacles});
  // The target's own collider does not hide it.
  return !hit || &hit->collider->Object() == root;
}

void ThirdPersonCamera::Describe(platform::Type<ThirdPersonCamera>& type) {
  type.Base<BasicCamera>()
      .Field("target", &ThirdPersonCamera::target)
      .Field("MinDistance", &ThirdPersonCamera::MinDistance)
      .Field("_preferdDistance", &ThirdPersonCamera::_preferdDistance)
      .Field("rotationDamping", &ThirdPersonCamera::rotationDamping)
      .Field("positionDamping", &ThirdPersonCamera::positionDamping)
      .Field("distanceDamping", &ThirdPersonCamera::distanceDamping)
      .Field("bypassObjects", &ThirdPersonCamera::bypassObjects)
      .Field("targetAngle", &ThirdPersonCamera::targetAngle_)
      .Method("RotationChanged", &ThirdPersonCamera::RotationChanged);
}

float ThirdPersonCamera::PreferdDistance() const {
  // A scale of (1, 1, 1) has length 1.73, so a _preferdDistance of 2 gives about 3.46.
  return _preferdDistance * glm::length(Object().LocalScale());
}

void ThirdPersonCamera::SetTarget(platform::SceneObject* root) {
  target.root = root;
  BasicCamera::SetTarget(root);
}

void ThirdPersonCamera::UpdateLook() {
  BasicCamera::UpdateLook();
  if (!TargetAvailable()) return;
  Object().SetPosition(target.Position());
  CalculatedDistance = 0;
}

void ThirdPersonCamera::OnLateUpdate() {
  if (TargetAvailable()) Follow();
  // At 0.02 s a frame and a damping of 5, each frame closes a tenth of the gap: from 0 toward 4,
  // the first step reaches 0.4.
  CalculatedDistance =
      platform::Lerp(CalculatedDistance, WantedDistance(), platform::Time::Delta() * distanceDamping);
}

void ThirdPersonCamera::Follow() {
  const Vec3 facing = target.root->Forward();
  // The heading comes from the target, but the vertical part from the camera's own pitch, as it
  // stood before this frame's turn.
  const Vec3 direction = platform::Normalized(Vec3(facing.x, Object().Forward().y, facing.z));
  const Vec3 goal = target.Position() - direction * CalculatedDistance;

  const Vec3 angles{targetAngle_.x, target.root->Euler().y, targetAngle_.z};
  for (int axis = 0; axis < 3; ++axis) {
    targetAngleLerped_[axis] = platform::Lerp(targetAngleLerped_[axis], angles[axis], rotationDamping[axis]);
  }
  Object().SetEuler(targetAngleLerped_);
  Object().SetPosition(platform::MoveTowards(Object().Position(), goal, positionDamping));
}

float ThirdPersonCamera::WantedDistance() const {
  constexpr float kClearOfObstacle = 1;
  if (!lastCollision_) return PreferdDistance();
  // A block that is destroyed under the camera is never left.
  const bool touching = !lastCollision_->wasExit && lastCollision_->collision;
  if (touching || !target.IsVisibleFrom(Object(), bypassObjects)) return MinDistance;
  // After an exit, the current distance is held until the camera is more than 1 unit from its last
  // contact: 0.6 away holds, 1.2 draws back. Without this band the camera could swing between
  // closing in and drawing back at the obstacle's edge.
  const bool clear = glm::distance(Object().Position(), lastCollision_->lastPosition) > kClearOfObstacle;
  return clear ? PreferdDistance() : CalculatedDistance;
}

bool ThirdPersonCamera::CheckObstacle(const platform::Collider& collider) {
  if (TargetAvailable() && &collider.Object() != target.root)
    return bypassObjects.Contains(collider.Object().layer);
  // Reached with no target, or when touching the target itself: either forgets the recorded
  // obstacle.
  lastCollision_.reset();
  return false;
}

void ThirdPersonCamera::OnTriggerStay(platform::Collider& other) {
  if (CheckObstacle(other)) lastCollision_ = CollisionInfo{&other, Object().Position(), false};
}

void ThirdPersonCamera::OnTriggerExit(platform::Collider& other) {
  // The contact is marked, not cleared, because WantedDistance still measures from its
  // lastPosition.
  if (CheckObstacle(other) && lastCollision_) lastCollision_->wasExit = true;
}

}  // namespace CharacterModule

/*
 * Turns look input into pivot angles and remembers which camera was activated last. RotateCamera
 * scales the input by each setting's influence and the camera's sensitivity, and
 * RotationSettings::Rotate then limits the angles, reports them through onValueUpdate and applies
 * them to the transform if there is one. TakeLook works the other way, reading the angles back
 * from the transform so that turning goes on from where it faces.
 */
#include "gameplay/character/camera/basic_camera.h"

#include <limits>

#include "gameplay/character/movement/speed_extensions.h"
#include "platform/render/camera.h"
#include "platform/scene/types/type.h"

namespace CharacterModule {
namespace {

struct LastActivated {
  platform::Ref<BasicCamera> camera;
};

}  // namespace

VELTO_COMPONENT(BasicCamera);
VELTO_COMPONENT(FirstPersonCamera);

void BasicCamera::RotationSettings::Describe(platform::Type<RotationSettings>& type) {
  type.Field("id", &RotationSettings::id)
      .Field("transform", &RotationSettings::transform)
      .Field("fixedTransform", &RotationSettings::fixedTransform)
      .Field("onValueUpdate", &RotationSettings::onValueUpdate)
      .Field("influence", &RotationSettings::influence)
      .Field("hasBorders", &RotationSettings::hasBorders)
      .Field("min", &RotationSettings::min)
      .Field("max", &RotationSettings::max)
      .Field("rotationType", &RotationSettings::rotationType)
      .Field("TargetAngle", &RotationSettings::TargetAngle);
}

void BasicCamera::RotationSettings::Rotate(platform::Vec3 step) {
  // A respawn, a turning platform or the other camera may have turned the body; that must not be undone.
  if (transform && transform->LocalRotation() != applied_) TakeLook();
  // With TargetAngle.y at 30 and a step of 2, Continuous gives 32 before the borders apply, and
  // Fixed gives 2.
  const platform::Vec3 angles = rotationType == RotationType::Continuous ? TargetAngle + step : step;
  TargetAngle = SpeedExtensions::CalculateWithBorders(angles, min, max, hasBorders, true);
  // Listeners hear the limited angles before the transform turns, and also when there is no
  // transform, so a setting can work through the event alone.
  onValueUpdate.Invoke(TargetAngle);
  if (!transform) return;
  transform->SetLocalEuler(TargetAngle);
  // Read back from the transform rather than computed from the angles, so that the exact
  // comparison at the next call detects only turns made elsewhere.
  applied_ = transform->LocalRotation();
}

void BasicCamera::RotationSettings::TakeLook() {
  // Without a transform the last angles are kept.
  if (transform) TargetAngle = transform->LocalEuler();
}

void BasicCamera::Describe(platform::Type<BasicCamera>& type) {
  type.Field("viewType", &BasicCamera::viewType)
      .Field("onActivate", &BasicCamera::onActivate)
      .Field("onDeActivate", &BasicCamera::onDeActivate)
      .Field("_sensitivity", &BasicCamera::sensitivity_)
      .Field("rotationSettings", &BasicCamera::rotationSettings)
      .Method("SetSensitivity", &BasicCamera::SetSensitivity)
      .Method("SetActivated", &BasicCamera::SetActivated)
      .Method("SetTarget", &BasicCamera::SetTarget)
      .Method("UpdateLook", &BasicCamera::UpdateLook);
}

BasicCamera* BasicCamera::ActiveCamera() { return platform::Slot<LastActivated>().camera; }

platform::Vec3 BasicCamera::GenerateInfluencedVector(platform::Vec3 base, platform::Vec3 influence) {
  // A dropped axis stays 0 whatever comes in, even a look input that has overflowed.
  const platform::Vec3 kept = glm::step(std::numeric_limits<float>::denorm_min(), glm::abs(influence));
  // The boolean mix selects and does no arithmetic, so the NaN from infinity times 0 is left out:
  // base (inf, 2, 0) with influence (0, 0.5, 1) gives (0, 1, 0). A weighted mix would carry the
  // NaN into the angles.
  return glm::mix(platform::Vec3(), base * influence, glm::bvec3(kept));
}

platform::Camera* BasicCamera::MCamera() const { return Object().Get<platform::Camera>(); }

void BasicCamera::SetActivated(bool activated) {
  // Stored before the event, so listeners of onActivate already get this camera from ActiveCamera.
  // Deactivating leaves the slot alone.
  if (activated) platform::Slot<LastActivated>().camera = this;
  (activated ? onActivate : onDeActivate).Invoke();
}

void BasicCamera::RotateCamera(platform::Vec3 direction) {
  for (RotationSettings& settings : rotationSettings) RotateWithSettings(settings, direction);
}

void BasicCamera::RotateWithSettings(RotationSettings& settings, platform::Vec3 direction) const {
  settings.Rotate(GenerateInfluencedVector(direction, settings.influence * sensitivity_));
}

void BasicCamera::SetTarget(platform::SceneObject* target) {
  for (RotationSettings& settings : rotationSettings) {
    if (settings.fixedTransform) continue;
    settings.transform = target;
    // Takes over the new target's angles; otherwise the next Continuous step would start from the
    // old target's.
    settings.TakeLook();
  }
}

void BasicCamera::UpdateLook() {
  for (RotationSettings& settings : rotationSettings) settings.TakeLook();
}

}  // namespace CharacterModule

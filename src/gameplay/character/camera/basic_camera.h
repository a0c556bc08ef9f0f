#pragma once

#include "core/events/filters.h"
#include "core/events/typed_events.h"
#include "gameplay/character/camera/view_type.h"

namespace platform {
class Camera;
}

namespace CharacterModule {

/// One view of a character: turns the look input into angles for its pivot, the body, or whatever is wired.
class BasicCamera : public platform::Component {
 public:
  enum class RotationType {
    Fixed,       ///< The angles are the scaled input.
    Continuous,  ///< The scaled input is added to them.
  };

  class RotationSettings {
   public:
    static void Describe(platform::Type<RotationSettings>& type);
    void Rotate(platform::Vec3 step);
    void TakeLook();  ///< Goes on from the way that the transform faces.

    std::string id;
    platform::Ref<platform::SceneObject> transform;
    bool fixedTransform = true;  ///< A new camera target does not replace `transform`.
    Utility::Vector3ZaltEvent onValueUpdate;
    platform::Vec3 influence;
    Utility::BoolVector hasBorders;
    platform::Vec3 min;  ///< Of the negated signed angles: on x, degrees above the horizon.
    platform::Vec3 max;
    RotationType rotationType = RotationType::Fixed;
    platform::Vec3 TargetAngle;

   private:
    platform::Quat applied_;
  };

  static void Describe(platform::Type<BasicCamera>& type);
  /// The camera activated last, also when it has been deactivated since; null when that is gone.
  static BasicCamera* ActiveCamera();
  static platform::Vec3 GenerateInfluencedVector(platform::Vec3 base, platform::Vec3 influence);

  platform::Camera* MCamera() const;
  float Sensitivity() const { return sensitivity_; }
  void SetSensitivity(float sensitivity) { sensitivity_ = sensitivity; }
  void SetActivated(bool activated);

  virtual void RotateCamera(platform::Vec3 direction);
  /// Turns by the direction scaled by the setting's influence and this camera's sensitivity.
  void RotateWithSettings(RotationSettings& settings, platform::Vec3 direction) const;
  virtual void SetTarget(platform::SceneObject* target);
  virtual void UpdateLook();

  ViewType viewType = ViewType::FirstPerson;
  platform::Event<> onActivate;
  platform::Event<> onDeActivate;
  std::vector<RotationSettings> rotationSettings;

 private:
  float sensitivity_ = 0.5f;
};

/// The view from the character's eyes.
class FirstPersonCamera : public BasicCamera {};

}  // namespace CharacterModule

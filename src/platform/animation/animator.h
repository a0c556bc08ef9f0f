#pragma once

#include "platform/animation/animated.h"
#include "platform/animation/layer_player.h"
#include "platform/animation/limb.h"

namespace platform {

/// For a component beside an `Animator` that sets its hand goals: called when the clips have been applied.
class IkListener {
 public:
  virtual ~IkListener() = default;
  virtual void OnAnimatorIK() = 0;
};

/// Poses the objects below it by the states of a controller, which its parameters choose and blend.
class Animator : public Animated {
 public:
  static void Describe(Type<Animator>& type);
  void Animate() override;

  void SetController(std::shared_ptr<const AnimationController> controller);
  /// Returns to the rest pose, the first states and the first values, and looks the objects up again.
  void Rebind();

  // A parameter that the controller does not have is 0 and stays so.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { Set(name, {value}); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetTrigger(std::string_view name) { Set(name, {1, true}); }

  /// Shows a state of the first layer at once, without a fade. Throws when there is no such state.
  void Play(std::string_view state);
  std::string_view CurrentState() const;  ///< Of the first layer.

  Limb rightArm;
  Limb leftArm;
  IkGoal rightHand;
  IkGoal leftHand;

 private:
  void Set(std::string_view name, AnimationParameters::Entry entry);
  void Bind();

  std::shared_ptr<const AnimationController> controller_;
  AnimationParameters parameters_;
  std::vector<LayerPlayer> layers_;
  bool bound_ = false;
};

}  // namespace platform

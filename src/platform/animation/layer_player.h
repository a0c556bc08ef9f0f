#pragma once

#include "platform/animation/animation_controller.h"
#include "platform/animation/rig.h"

namespace platform {

/// An animator's parameters while it runs.
struct AnimationParameters {
  struct Entry {
    float value = 0;
    bool trigger = false;  ///< It returns to 0 when a state is entered because of it.
  };

  std::map<std::string, Entry, std::less<>> entries;
};

/// Runs one layer of a controller, which must outlive it.
class LayerPlayer {
 public:
  using State = AnimationController::State;

  LayerPlayer(const AnimationController::Layer& layer, SceneObject& root);

  const State& Current() const { return *state_; }
  void Enter(const State& state, float fadeSeconds);
  void FollowConditions(AnimationParameters& parameters);
  /// Moves on in time and poses the objects.
  void Advance(float seconds, const AnimationParameters& parameters);
  void RestoreRest() const { rig_.Apply(rig_.Rest()); }

 private:
  /// The pose of the current state alone.
  Rig::Pose Sample(float seconds, const AnimationParameters& parameters);

  const AnimationController::Layer* layer_;
  const State* state_;
  Rig rig_;
  float progress_ = 0;
  Rig::Pose shown_;
  /// A fade starts from whatever was showing, so one that is cut short by the next leaves no jump.
  Rig::Pose fadingFrom_;
  float fadeSeconds_ = 0;
  float fadeLeft_ = 0;
};

}  // namespace platform

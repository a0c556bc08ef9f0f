/*
 * Plays one layer's state machine: FollowConditions chooses the state, then Advance samples it,
 * blends in any fade and poses the objects. All the layer's clips share one rig, so poses from
 * different states can be blended entry by entry.
 */
#include "platform/animation/layer_player.h"

#include <algorithm>

namespace platform {

LayerPlayer::LayerPlayer(const AnimationController::Layer& layer, SceneObject& root)
    : layer_(&layer), state_(&layer.front()) {
  for (const State& state : layer) {
    for (const AnimationController::Motion& motion : state.motions) rig_.Bind(*motion.clip, root);
  }
  shown_ = rig_.Rest();
}

void LayerPlayer::Enter(const State& state, float fadeSeconds) {
  state_ = &state;
  progress_ = 0;
  fadingFrom_ = shown_;
  fadeSeconds_ = fadeLeft_ = fadeSeconds;
}

void LayerPlayer::FollowConditions(AnimationParameters& parameters) {
  if (!state_->next.empty()) {
    const State& next = *FindState(*layer_, state_->next);
    // Conditions are not looked at while such a state plays, so triggers set meanwhile stay
    // pending.
    if (progress_ >= 1) Enter(next, next.fade);
    return;
  }
  const auto holds = [&parameters](const AnimationController::Condition& condition) {
    return condition.Holds(parameters.entries.at(condition.parameter).value);
  };
  // The first match in layer order wins, so earlier states take precedence. An empty list of
  // conditions always holds.
  const auto wanted = std::ranges::find_if(*layer_, [&holds](const State& state) {
    return state.when && std::ranges::all_of(*state.when, holds);
  });
  if (wanted == layer_->end()) return;

  // Triggers are used up even when the state is already current, so they cannot fire later.
  for (const AnimationController::Condition& condition : *wanted->when) {
    AnimationParameters::Entry& entry = parameters.entries.at(condition.parameter);
    if (entry.trigger) entry = {};
  }
  if (&*wanted != state_) Enter(*wanted, wanted->fade);
}

Rig::Pose LayerPlayer::Sample(float seconds, const AnimationParameters& parameters) {
  Rig::Pose pose = rig_.Rest();
  const std::vector<AnimationController::Motion>& motions = state_->motions;
  if (motions.empty()) {
    // A state without clips counts as finished, so its `next` can follow at the next check.
    progress_ = 1;
    return pose;
  }
  const float at = motions.size() > 1 ? parameters.entries.at(state_->blendBy).value : 0;
  // With motions at 0, 2 and 6 and a parameter of 3, upper stops at the one at 6 and share is (3 -
  // 2) / (6 - 2) = 0.25. Values outside the range show the first or last motion alone.
  std::size_t upper = 0;
  while (upper + 1 < motions.size() && motions[upper].at < at) ++upper;
  const AnimationController::Motion& high = motions[upper];
  const AnimationController::Motion& low = motions[upper > 0 ? upper - 1 : 0];
  const float share = upper > 0 ? Clamp01((at - low.at) / (high.at - low.at)) : 1;

  // Both clips are at the same share of their lengths, which keeps the steps of a walk and a run together.
  progress_ += seconds / Lerp(low.clip->length, high.clip->length, share);
  // With a `next`, even a looping clip is not wrapped, or progress might never be seen reaching 1.
  if (high.clip->loop && state_->next.empty()) progress_ = glm::fract(progress_);
  if (share < 1) rig_.Mix(*low.clip, progress_, 1 - share, pose);
  rig_.Mix(*high.clip, progress_, share, pose);
  return pose;
}

void LayerPlayer::Advance(float seconds, const AnimationParameters& parameters) {
  shown_ = Sample(seconds, parameters);
  fadeLeft_ = std::max(0.0f, fadeLeft_ - seconds);
  if (fadeLeft_ > 0) {
    const float stale = glm::smoothstep(0.0f, fadeSeconds_, fadeLeft_);
    for (std::size_t i = 0; i < shown_.size(); ++i) shown_[i] = Lerp(shown_[i], fadingFrom_[i], stale);
  }
  rig_.Apply(shown_);
}

}  // namespace platform

/*
 * Loads a controller and rejects one that could not be run. Read fills the fields, then checks
 * each state against its own layer and the shared parameters; the players later look up states and
 * parameters without checking again. Condition::Holds and FindState serve those players while they
 * run.
 */
#include "platform/animation/animation_controller.h"

#include <algorithm>

#include "platform/scene/types/type.h"

namespace platform {
namespace {

/// What is wrong with a state; empty when it is sound.
std::string FaultOf(const AnimationController::State& state, const AnimationController::Layer& layer,
                    const std::map<std::string, float>& parameters) {
  if (!state.next.empty() && !FindState(layer, state.next)) return "there is no state \"" + state.next + "\"";
  // A single motion has nothing to blend with, so its blendBy is neither checked here nor read
  // when it plays.
  if (state.motions.size() > 1 && !parameters.contains(state.blendBy)) return "blendBy must name a parameter";
  for (std::size_t i = 0; i < state.motions.size(); ++i) {
    if (!state.motions[i].clip) return "a motion needs a clip";
    // Equal values are refused too, since blending divides by the distance between two neighbours.
    if (i > 0 && state.motions[i].at <= state.motions[i - 1].at) return "motions are listed by rising \"at\"";
  }
  for (const auto& condition : state.when.value_or(std::vector<AnimationController::Condition>())) {
    // The layer player looks parameters up with at(), which would throw in mid-frame for an
    // unknown name.
    if (!parameters.contains(condition.parameter))
      return "there is no parameter \"" + condition.parameter + "\"";
  }
  return {};
}

}  // namespace

VELTO_ASSET(AnimationController);

void AnimationController::Condition::Describe(Type<Condition>& type) {
  type.Field("parameter", &Condition::parameter)
      .Field("is", &Condition::is)
      .Field("above", &Condition::above)
      .Field("below", &Condition::below);
}

bool AnimationController::Condition::Holds(float value) const {
  if (!is && !above && !below) return value != 0;
  // All the bounds given must hold, and above and below exclude their own value: above 1 and below
  // 3 accepts 2, but neither 1 nor 3.
  return (!is || value == *is) && (!above || value > *above) && (!below || value < *below);
}

void AnimationController::Motion::Describe(Type<Motion>& type) {
  type.Field("clip", &Motion::clip).Field("at", &Motion::at);
}

void AnimationController::State::Describe(Type<State>& type) {
  type.Field("name", &State::name)
      .Field("motions", &State::motions)
      .Field("blendBy", &State::blendBy)
      .Field("when", &State::when)
      .Field("next", &State::next)
      .Field("fade", &State::fade);
}

void AnimationController::Describe(Type<AnimationController>& type) {
  type.Field("parameters", &AnimationController::parameters).Field("layers", &AnimationController::layers);
}

void AnimationController::Read(const Reader& reader) {
  ReadFields(reader, {&TypeOf<AnimationController>(), this});
  for (const Layer& layer : layers) {
    // A layer player starts in the front state, so there has to be one.
    if (layer.empty()) reader["layers"].Fail("a layer needs a state");
    for (const State& state : layer) {
      const std::string fault = FaultOf(state, layer, parameters);
      if (!fault.empty()) reader["layers"].Fail("state \"" + state.name + "\": " + fault);
    }
  }
}

// Of states with the same name the first is found. The pointer leads into the layer and is good
// only while that layer stays unchanged.
const AnimationController::State* FindState(const AnimationController::Layer& layer, std::string_view name) {
  const auto found = std::ranges::find(layer, name, &AnimationController::State::name);
  return found == layer.end() ? nullptr : &*found;
}

}  // namespace platform

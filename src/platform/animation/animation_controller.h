#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/animation/animation_clip.h"

namespace platform {

template <class T>
class Type;

/// An animator's state machines, as an asset. Parameters are numbers; a bool is 0 or 1.
struct AnimationController {
  struct Condition {
    static void Describe(Type<Condition>& type);
    bool Holds(float value) const;  ///< Without a bound: the parameter is not 0.

    std::string parameter;
    std::optional<float> is;
    std::optional<float> above;
    std::optional<float> below;
  };

  /// One of a state's clips, which has all the weight when the state's blend parameter is `at`.
  struct Motion {
    static void Describe(Type<Motion>& type);

    std::shared_ptr<const AnimationClip> clip;
    float at = 0;
  };

  struct State {
    static void Describe(Type<State>& type);

    std::string name;
    std::vector<Motion> motions;  ///< By rising `at`. With none, the state is the rest pose.
    std::string blendBy;
    /// When set, the state is entered from any other while all of these hold.
    std::optional<std::vector<Condition>> when;
    std::string next;    ///< Follows when the clip has played once; until then nothing else is entered.
    float fade = 0.15f;  ///< Seconds that the change into this state takes.
  };

  /// Layers run side by side and move different properties. Each starts in its first state.
  using Layer = std::vector<State>;

  static void Describe(Type<AnimationController>& type);
  void Read(const Reader& reader);

  std::map<std::string, float> parameters;  ///< With their first values.
  std::vector<Layer> layers;
};

/// Null when the layer has no state of that name.
const AnimationController::State* FindState(const AnimationController::Layer& layer, std::string_view name);

}  // namespace platform

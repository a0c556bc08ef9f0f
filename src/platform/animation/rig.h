#pragma once

#include <functional>
#include <map>

#include "platform/animation/animation_clip.h"
#include "platform/scene/ref.h"

namespace platform {

class SceneObject;

/// The properties below one object that a set of clips moves. A pose has a value for each of them.
class Rig {
 public:
  using Pose = std::vector<Vec4>;

  /// Throws when a track names an object or a property that is not there.
  void Bind(const AnimationClip& clip, SceneObject& root);

  const Pose& Rest() const { return rest_; }  ///< The values found when binding.
  /// Adds to `pose` a share of the way from rest to the values of a bound clip.
  void Mix(const AnimationClip& clip, float progress, float weight, Pose& pose) const;
  void Apply(const Pose& pose) const;

 private:
  struct Channel {
    Ref<SceneObject> object;
    std::string property;
    std::function<void(Vec4)> write;
  };

  std::size_t ChannelFor(SceneObject& object, const std::string& property);

  std::vector<Channel> channels_;
  Pose rest_;
  std::map<const AnimationClip*, std::vector<std::size_t>> channelsOfTracks_;
};

}  // namespace platform

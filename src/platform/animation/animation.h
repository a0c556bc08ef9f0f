#pragma once

#include <memory>

#include "platform/animation/animated.h"
#include "platform/animation/rig.h"

namespace platform {

/// Plays one of a few clips, the first to begin with: for things too simple to need an `Animator`.
class Animation : public Animated {
 public:
  struct Playback {
    std::shared_ptr<const AnimationClip> clip;
    float normalizedTime = 0;
    float speed = 1;

    void Read(const Reader& reader);  ///< The clip.
  };

  static void Describe(Type<Animation>& type);
  void OnCreate() override;
  void OnEnable() override;
  void Animate() override;

  Playback& Clip(std::string_view name);  ///< Throws when there is none of that resource name.
  void Play(std::string_view name);       ///< From its beginning.

  std::vector<Playback> clips;
  bool playOnEnable = false;  ///< Starts the first clip again whenever the object comes back.
  bool hideAtEnd = false;     ///< Deactivates the object when a clip that does not loop is over.

 private:
  std::size_t playing_ = 0;
  Rig rig_;
};

}  // namespace platform

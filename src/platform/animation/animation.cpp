/*
 * Advances one clip at a time and writes its pose through the rig. OnCreate binds all the clips up
 * front, Play picks one by resource name, and Animate then moves that one on each frame.
 */
#include "platform/animation/animation.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(Animation);

void Animation::Playback::Read(const Reader& reader) {
  ReadValue(reader, clip);
  if (!clip) reader.Fail("expected a clip");
}

void Animation::Describe(Type<Animation>& type) {
  type.Field("clips", &Animation::clips)
      .Field("playOnEnable", &Animation::playOnEnable)
      .Field("hideAtEnd", &Animation::hideAtEnd)
      .Method("Play", &Animation::Play);
}

void Animation::OnCreate() {
  for (const Playback& playback : clips) rig_.Bind(*playback.clip, Object());
  // Without clips the component is not registered, so Animate does not index an empty list.
  if (!clips.empty()) Animated::OnCreate();
}

void Animation::OnEnable() {
  if (playOnEnable && !clips.empty()) Play(clips.front().clip->resourceName);
}

void Animation::Animate() {
  Playback& playback = clips[playing_];
  // Time is a share of the clip: at speed 1, half a second of a 2 second clip adds 0.25.
  playback.normalizedTime += Time::Delta() * playback.speed / playback.clip->length;
  if (playback.clip->loop) playback.normalizedTime = glm::fract(playback.normalizedTime);
  Rig::Pose pose = rig_.Rest();
  rig_.Mix(*playback.clip, playback.normalizedTime, 1, pose);
  rig_.Apply(pose);
  if (hideAtEnd && !playback.clip->loop && playback.normalizedTime >= 1) Object().SetActive(false);
}

Animation::Playback& Animation::Clip(std::string_view name) {
  for (Playback& playback : clips) {
    if (playback.clip->resourceName == name) return playback;
  }
  throw std::runtime_error(Object().Path() + " has no clip \"" + std::string(name) + "\"");
}

// Clip throws before anything changes, so an unknown name leaves the current clip playing.
void Animation::Play(std::string_view name) {
  Playback& playback = Clip(name);
  playback.normalizedTime = 0;
  playing_ = &playback - clips.data();
}

}  // namespace platform

#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"

namespace platform {

/// Plays clips while it is running. How long they last is counted in game time, so a game with a sound card
/// and one without take the same course.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  void Play();                              ///< Starts `clip` in place of whatever is playing.
  void PlayOneShot(const AudioClip& shot);  ///< Over whatever is playing.
  void Stop() { sounds_.clear(); }
  bool IsPlaying() const;

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  void OnDisable() override { Stop(); }

  std::shared_ptr<const AudioClip> clip;

 private:
  struct Sound {
    double endTime;
    std::unique_ptr<Playback> playback;
  };

  float HeardVolume() const { return mute_ ? 0 : volume_; }
  void ApplyVolume();

  std::vector<Sound> sounds_;
  float volume_ = 1;
  bool mute_ = false;
};

}  // namespace platform

#pragma once

#include <memory>

namespace platform {

struct AudioClip;

/// A sound that is being heard. Destroying it stops it.
class Playback {
 public:
  virtual ~Playback() = default;
  virtual void SetVolume(float volume) = 0;
};

/// Where sound goes: the app's `Service<AudioOutput>()`. Without one the game behaves the same, in silence.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  /// Volumes go from 0 to 1. Null when the clip cannot be played now.
  virtual std::unique_ptr<Playback> Play(const AudioClip& clip, float volume) = 0;
};

}  // namespace platform

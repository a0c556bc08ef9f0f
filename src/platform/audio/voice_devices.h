#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

/// Voice is captured and played as 16-bit mono at this rate.
inline constexpr int kVoiceSampleRate = 48000;

/// An open microphone. It is closed when this is destroyed.
class VoiceCapture {
 public:
  virtual ~VoiceCapture() = default;
  /// What was recorded since the last call.
  virtual std::vector<std::int16_t> Take() = 0;
};

/// One line of voice output, such as one speaker's.
class VoiceLine {
 public:
  virtual ~VoiceLine() = default;
  /// Queued behind what is still to be played.
  virtual void Play(std::span<const std::int16_t> samples) = 0;
};

/// The machine's microphone and voice output: the app's `Service<VoiceDevices>()`. Without one, voice is
/// silent.
class VoiceDevices {
 public:
  virtual ~VoiceDevices() = default;
  /// Null when there is no microphone: that is no error.
  virtual std::unique_ptr<VoiceCapture> OpenCapture() = 0;
  virtual std::unique_ptr<VoiceLine> OpenLine() = 0;  ///< Null when there is no output.
};

/// The sound card's devices. Null, with a warning, when the machine has no sound at all.
std::shared_ptr<VoiceDevices> OpenVoiceDevices();

}  // namespace platform

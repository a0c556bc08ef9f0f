#pragma once

#include <memory>

#include "platform/audio/voice_devices.h"

namespace platform {

/// Voice devices in memory, for a machine without sound and for tests: the microphone hears what is fed
/// to it while it is open, and the output keeps what it was given.
class MemoryVoice : public VoiceDevices {
 public:
  MemoryVoice();

  /// Heard only while the microphone is open.
  void Feed(std::span<const std::int16_t> samples);
  /// What every line played since the last call, one after the other.
  std::vector<std::int16_t> TakePlayed();
  bool MicrophoneOpen() const;

  std::unique_ptr<VoiceCapture> OpenCapture() override;
  std::unique_ptr<VoiceLine> OpenLine() override;

  bool hasMicrophone = true;

  struct State;  ///< Shared with the devices that it opened.

 private:
  std::shared_ptr<State> state_;
};

}  // namespace platform

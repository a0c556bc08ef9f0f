#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/voice_devices.h"
#include "platform/realtime/voice/voice_codec.h"
#include "platform/scene/component.h"

namespace platform::realtime {

/// Speaks for the local player: while recording it holds the microphone open, and while it also transmits
/// it sends what it hears to the others in the room. A machine without a microphone stays silent.
class VoiceRecorder : public Component {
 public:
  static void Describe(Type<VoiceRecorder>& type);

  void StartRecording();
  void StopRecording();  ///< Closes the microphone.
  bool IsRecording() const { return recording_; }
  bool MicrophoneOpen() const { return capture_ != nullptr; }

  void OnUpdate() override;
  void OnDisable() override { StopRecording(); }

  bool transmit = false;

 private:
  void Send(std::span<const std::int16_t> frame);

  bool recording_ = false;
  std::unique_ptr<VoiceCapture> capture_;
  std::unique_ptr<VoiceEncoder> encoder_;
  std::vector<std::int16_t> pending_;
  std::uint16_t number_ = 0;
};

}  // namespace platform::realtime

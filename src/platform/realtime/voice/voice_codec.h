#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/voice_devices.h"

namespace platform::realtime {

/// Voice travels in frames of 20 ms.
inline constexpr int kVoiceFrameSamples = kVoiceSampleRate / 50;

/// Packs frames of speech small enough to send many a second.
class VoiceEncoder {
 public:
  VoiceEncoder();
  ~VoiceEncoder();
  VoiceEncoder(const VoiceEncoder&) = delete;
  VoiceEncoder& operator=(const VoiceEncoder&) = delete;

  /// One frame of `kVoiceFrameSamples`. Empty when it could not be packed.
  std::string Encode(std::span<const std::int16_t> frame);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Unpacks what one speaker's encoder packed, frame by frame, in order.
class VoiceDecoder {
 public:
  VoiceDecoder();
  ~VoiceDecoder();
  VoiceDecoder(const VoiceDecoder&) = delete;
  VoiceDecoder& operator=(const VoiceDecoder&) = delete;

  /// A frame's samples; for a lost frame (empty bytes) a guess that bridges the gap. A frame that does
  /// not read gives silence.
  std::vector<std::int16_t> Decode(std::string_view bytes);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform::realtime

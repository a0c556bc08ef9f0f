#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::realtime {

/// A frame of voice as it travels in a broadcast: a mark, the frame's number and the packed frame.
struct VoicePacket {
  std::uint16_t number = 0;
  std::string frame;

  std::string Write() const;
  /// Nothing when the bytes are not a voice packet.
  static std::optional<VoicePacket> Read(std::string_view bytes);
};

}  // namespace platform::realtime
